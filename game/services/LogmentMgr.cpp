/*
 * Loads two XML tables into lists of rows and answers lookups by id from them. Start reads the
 * tables first and only then has the payment catalogue built, since the catalogue draws on the
 * item rows. A bad row is logged and skipped while the rest of its table still loads; only a
 * missing file, a parse error or a missing root element fails a whole table. The role mapping is
 * plain arithmetic on item ids and works without a loaded table. The UI path stack lives on the
 * instance, so its static functions fall back to doing nothing or to the main menu when there is
 * none.
 */
#include "game/services/LogmentMgr.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TableNumber.h"
#include "game/shop/PaymentData.h"

#include <pugixml.hpp>

#include <string_view>

using namespace eng;

LogmentMgr* LogmentMgr::self = nullptr;

namespace {
// The row's element `name`, or a logged error naming the row.
const char* Element(pugi::xml_node row, const char* name, const std::string& path, int index) {
    pugi::xml_node e = row.child(name);
    if (!e) {
        Log::Error("LogmentMgr: table \"", path, "\" row ", index, " has no \"", name, "\"; the row is skipped");
        return nullptr;
    }
    // The pointer belongs to the parsed document, so callers copy the text before that document
    // goes. An element that is present but empty gives "", which is not an error here.
    return e.text().get();
}

bool Number(pugi::xml_node row, const char* name, const std::string& path, int index, int& out) {
    const char* text = Element(row, name, path, index);
    if (!text) return false;
    if (TableNumber::ToInt(text, out)) return true;
    Log::Error("LogmentMgr: table \"", path, "\" row ", index, " has \"", name, "\" = \"", text,
               "\", not a whole number; the row is skipped");
    return false;
}
} // namespace

void LogmentMgr::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void LogmentMgr::Start() {
    ReadXml();
    // The catalogue comes from the item table; a catalogue that woke later builds itself when it wakes.
    if (PaymentData::self) PaymentData::self->Initdata();
}

void LogmentMgr::OnDestroy() {
    if (self == this) self = nullptr;
}

bool LogmentMgr::ReadXml() {
    // Cleared first so that a repeated read does not double the rows.
    logmentItemData.clear();
    logmentPathData.clear();
    const bool pages = ReadTable(kPageTable, false, logmentPathData);
    // Each result goes into its own variable; joining the two calls with && would skip the item
    // table whenever the page table failed.
    const bool items = ReadTable(ItemManager::TablePath(), true, logmentItemData);
    // Set after a failed read too, so it tells that reading was tried, not that rows exist.
    tablesRead = true;
    return pages && items;
}

bool LogmentMgr::ReadTable(const std::string& path, bool items, std::vector<LogmentData>& out) {
    auto text = Resources::TryLoad<TextAsset>(path);
    if (!text) {
        Log::Error("LogmentMgr: table \"", path, "\" is missing");
        return false;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->text.data(), text->text.size());
    pugi::xml_node root = doc.child("ArrayOfItem");
    if (!parsed || !root) {
        Log::Error("LogmentMgr: table \"", path, "\" ",
                   parsed ? std::string("has no ArrayOfItem element") : std::string(parsed.description()));
        return false;
    }
    int index = 0;
    for (pugi::xml_node row : root.children()) {
        if (row.type() != pugi::node_element) continue;
        // Counts element nodes only, from 1, so comments between the rows do not shift the row
        // number in error messages.
        ++index;
        LogmentData d;
        const char* name = Element(row, "name", path, index);
        if (!name || !Number(row, "itemId", path, index, d.itemId)) continue;
        d.itemName = name;
        // Page rows need only name and itemId; the other columns are demanded of item rows alone.
        if (items) {
            if (!Number(row, "sdkID", path, index, d.sdkID) || !Number(row, "Count", path, index, d.nums)) continue;
            const char* price = Element(row, "price", path, index);
            if (!price) continue;
            if (!TableNumber::ToFloat(price, d.Price)) {
                Log::Error("LogmentMgr: table \"", path, "\" row ", index, " has \"price\" = \"", price,
                           "\", not a number; the row is skipped");
                continue;
            }
            const char* description = Element(row, "description", path, index);
            if (!description) continue;
            d.description = description;
        }
        // Reached only when every required column was read, so no half-filled row enters the list.
        out.push_back(std::move(d));
    }
    return true;
}

std::string LogmentMgr::GetLogmentItemName(int itemId) {
    if (self)
        for (const LogmentData& d : self->logmentItemData)
            if (d.itemId == itemId) return d.itemName;
    // Also the answer before Awake and after OnDestroy, when self is null.
    return {};
}

std::string LogmentMgr::GetLogmentPathName(LogmentPathEnum path) {
    if (self)
        for (const LogmentData& d : self->logmentPathData)
            if (d.itemId == static_cast<int>(path)) return d.itemName;
    return {};
}

LogmentItemEnum LogmentMgr::GetRoleEnumType(RoleType roleType, int roleI, RoleLogmentType kind) {
    const bool tank = roleType == RoleType::T_Tank;
    int k = static_cast<int>(kind);
    // A kind outside 0 to 4 is treated as Buy.
    if (k < 0 || k > 4) k = 0;
    // Stays the result for a roleI below 0 or above 6: the purchase id of role 0 of that type.
    int id = tank ? 11 : 16;
    if (roleI >= 0 && roleI <= 4) {
        static const int tankBase[] = {11, 37, 47, 57, 67};
        static const int planeBase[] = {16, 42, 52, 62, 72};
        // Roles 0 to 4 sit side by side within a block per kind: tank 2 with Relive is 37 + 2 =
        // 39.
        id = (tank ? tankBase[k] : planeBase[k]) + roleI;
    } else if (roleI == 5) {
        // From role 5 on the layout turns round, with the kinds side by side within a block per
        // role: tank 5 with UpLv is 78 + 4 = 82.
        id = (tank ? 78 : 130) + k;
    } else if (roleI == 6) {
        id = (tank ? 120 : 130) + k;
    }
    return static_cast<LogmentItemEnum>(id);
}

std::optional<Role> LogmentMgr::GetLogmentItemRole(int itemId) {
    // Only purchase ids match: 18 gives plane 18 - 16 = 2, while 39, a revive id, gives nothing.
    if (itemId >= 11 && itemId <= 15) return Role{RoleType::T_Tank, itemId - 11};
    if (itemId >= 16 && itemId <= 20) return Role{RoleType::T_Plane, itemId - 16};
    if (itemId == 78) return Role{RoleType::T_Tank, 5};
    if (itemId == 120) return Role{RoleType::T_Tank, 6};
    if (itemId == 130) return Role{RoleType::T_Plane, 5};
    return std::nullopt;
}

// Each add needs a matching removal, or getCurUIPath keeps reporting a page that has closed.
// Removing from an empty stack does nothing.
void LogmentMgr::changeUIPath(LogmentPathEnum path, bool add) {
    if (!self) return;
    if (add)
        self->uiPathList.push_back(path);
    else if (!self->uiPathList.empty())
        self->uiPathList.pop_back();
}

LogmentPathEnum LogmentMgr::getCurUIPath() {
    if (!self || self->uiPathList.empty()) return LogmentPathEnum::Path_MainMenu;
    return self->uiPathList.back();
}
