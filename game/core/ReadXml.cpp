/*
 * Loads the role, weapon and skill tables from XML resources into static lists on waking and
 * serves them by index. Each reader opens its file through a Table, whose checked accessors throw
 * a TableError naming the table and the place. loadXML catches the first such error, logs it and
 * stops. The lists are static, so they outlast the component, and the getters answer with default
 * values for an index that was not loaded.
 */
#include "game/core/ReadXml.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/TableNumber.h"

#include <pugixml.hpp>

#include <string_view>

using namespace eng;

ReadXml* ReadXml::self = nullptr;
std::vector<PlayerConfigue> ReadXml::All_Player_Datas;
std::vector<WeaponConfigue> ReadXml::All_Weapon_Datas;
std::vector<PlayerSkillConfigue> ReadXml::All_PlayerSkill_Datas;
const std::string ReadXml::RolePath = "AllDatas/RoleDatas/role_1";
const std::string ReadXml::WeaponPathPrefix = "AllDatas/WeaponDatas/Weapon_";
const std::string ReadXml::SkillPathPrefix = "AllDatas/SkillDatas/Skill_";

namespace {

struct TableError {
    std::string what;
};

// One table being read, for the error messages.
class Table {
public:
    // Throws unless the text was found, parsed and has a document element, so the readers can use
    // root() without checking it.
    explicit Table(std::string path) : path_(std::move(path)) {
        auto text = Resources::TryLoad<TextAsset>(path_);
        if (!text) throw TableError{"table \"" + path_ + "\" is missing"};
        const pugi::xml_parse_result parsed = doc_.load_buffer(text->text.data(), text->text.size());
        if (!parsed)
            throw TableError{"table \"" + path_ + "\" is not well-formed XML: " + parsed.description() + " at offset " +
                             std::to_string(parsed.offset)};
        root_ = doc_.document_element();
        if (!root_) throw TableError{"table \"" + path_ + "\" has no document element"};
    }

    pugi::xml_node root() const { return root_; }

    // The level is counted from 0, and -1 stands for the document element. pugixml returns an
    // empty string for an absent attribute, so Bad reports an absent and an empty one alike as
    // missing.
    int Whole(pugi::xml_node node, const char* attr, int level = -1) const {
        const char* text = node.attribute(attr).value();
        int v = 0;
        if (TableNumber::ToInt(text, v)) return v;
        throw Bad(attr, text, "a whole number", level);
    }

    float Decimal(pugi::xml_node node, const char* attr, int level = -1) const {
        const char* text = node.attribute(attr).value();
        float v = 0.f;
        if (TableNumber::ToFloat(text, v)) return v;
        throw Bad(attr, text, "a decimal number", level);
    }

    std::string Text(pugi::xml_node node, const char* attr) const {
        pugi::xml_attribute a = node.attribute(attr);
        // Only an absent attribute is an error here; one that is present but empty is accepted.
        if (!a) throw Bad(attr, "", "a text", -1);
        return a.value();
    }

private:
    TableError Bad(const char* attr, std::string_view text, const char* kind, int level) const {
        // Levels are reported from 1, so the row read with level 2 appears as "level 3".
        std::string where = level < 0 ? "the document element" : "level " + std::to_string(level + 1);
        std::string why =
            text.empty() ? "is missing" : "is not " + std::string(kind) + " (\"" + std::string(text) + "\")";
        return TableError{"table \"" + path_ + "\": attribute " + attr + " of " + where + " " + why};
    }

    std::string path_;
    pugi::xml_document doc_;
    pugi::xml_node root_;
};

PlayerConfigue ReadRole(const std::string& path) {
    Table t(path);
    PlayerConfigue c;
    c.MaxAngle = t.Whole(t.root(), "MaxAngle");
    c.AngleAddWithCombo = t.Whole(t.root(), "AngleAddWithCombo");
    c.MinDistanceOfTank = static_cast<float>(t.Whole(t.root(), "MinDistanceOfTank"));
    int k = 0;
    // Both lists grow once per row, so one index means the same level in each. A bad attribute
    // throws out of the reader, and no half-filled record is returned.
    for (pugi::xml_node lv : t.root().children("level")) {
        c.Hp.push_back(t.Whole(lv, "Hp", k));
        c.Damage.push_back(t.Whole(lv, "Damage", k));
        ++k;
    }
    return c;
}

WeaponConfigue ReadWeapon(const std::string& path) {
    Table t(path);
    WeaponConfigue c;
    c.weaponI = t.Whole(t.root(), "id");
    c.name = t.Text(t.root(), "name");
    int k = 0;
    for (pugi::xml_node lv : t.root().children("level")) {
        // The damage column is called "hurt" in the weapon tables, unlike in the role and skill
        // tables.
        c.Damage.push_back(t.Whole(lv, "hurt", k));
        c.AttackSpeed.push_back(t.Decimal(lv, "attack_speed", k));
        ++k;
    }
    return c;
}

PlayerSkillConfigue ReadSkill(const std::string& path) {
    Table t(path);
    PlayerSkillConfigue c;
    c.costAngle = t.Whole(t.root(), "costAngle");
    c.skillCD = t.Decimal(t.root(), "skillCD");
    c.playerSkillType = t.Whole(t.root(), "SkillType");
    int k = 0;
    for (pugi::xml_node lv : t.root().children("level")) {
        c.Damage.push_back(t.Whole(lv, "Damage", k));
        // Stored as a float, but the table must hold a whole number; a value that fails that
        // conversion stops the load.
        c.StunTm.push_back(static_cast<float>(t.Whole(lv, "StunTm", k)));
        c.ShieldTm.push_back(t.Whole(lv, "ShieldTm", k));
        c.ShieldReceiveDamage.push_back(t.Whole(lv, "ShieldReceiveDamage", k));
        ++k;
    }
    return c;
}

// A negative index or one past the end gets a shared default object. It is static, so the returned
// reference stays valid after the call.
template <class T> const T& At(const std::vector<T>& list, int index) {
    static const T defaults{};
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : defaults;
}

} // namespace

void ReadXml::Awake() {
    self = this;
    loadXML();
}

void ReadXml::OnDestroy() {
    // An instance that has since been replaced must not clear the pointer to its successor.
    if (self == this) self = nullptr;
}

bool ReadXml::loadXML() {
    try {
        // Each list is cleared just before its own tables are read, so an error leaves later lists
        // as they were. If the second weapon table fails, the role and the first weapon are kept
        // and the skill list is not touched.
        All_Player_Datas.clear();
        All_Player_Datas.push_back(ReadRole(RolePath));
        All_Weapon_Datas.clear();
        // Tables are numbered from 1 and the list from 0, so Weapon_1 is found at index 0; the
        // skills below follow the same rule.
        for (int n = 1; n <= WeaponTableCount; ++n)
            All_Weapon_Datas.push_back(ReadWeapon(WeaponPathPrefix + std::to_string(n)));
        All_PlayerSkill_Datas.clear();
        for (int n = 1; n <= SkillTableCount; ++n)
            All_PlayerSkill_Datas.push_back(ReadSkill(SkillPathPrefix + std::to_string(n)));
    } catch (const TableError& e) {
        Log::Error("ReadXml: ", e.what, "; the tables after it were not loaded");
        return false;
    }
    return true;
}

// The reference points into the static list, so it must not be kept across another loadXML, which
// clears that list.
const PlayerConfigue& ReadXml::GetPlayerConfigue(int index) {
    return At(All_Player_Datas, index);
}

const WeaponConfigue& ReadXml::GetWeaponConfigue(int index) {
    return At(All_Weapon_Datas, index);
}

const PlayerSkillConfigue& ReadXml::GetPlayerSkillConfigue(int index) {
    return At(All_PlayerSkill_Datas, index);
}

void ReadXml::Register(TypeBuilder<ReadXml>& t) {
    t.order(-700);
}
