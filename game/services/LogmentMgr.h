#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/Role.h"
#include "game/services/LogmentData.h"
#include "game/services/LogmentItemEnum.h"
#include "game/services/LogmentPathEnum.h"

#include <optional>
#include <string>
#include <vector>

// The analytics tables (item table and page names, read from the packaged XML when it starts), the role-to-item
// mapping and the stack of UI page paths. It has the paid-goods catalogue built right after reading.
class LogmentMgr : public eng::Behaviour {
public:
    static constexpr const char* kPageTable = "AllDatas/FormId";

    enum class RoleLogmentType {
        Buy = 0,
        Relive = 1,
        Repair = 2,
        MaxLv = 3,
        UpLv = 4,
    };

    static LogmentMgr* self;

    // The rows of the item table and of the page-name table, in file order.
    std::vector<LogmentData> logmentItemData;
    std::vector<LogmentData> logmentPathData;
    // The UI page paths open now, oldest first; the last is the top.
    std::vector<LogmentPathEnum> uiPathList;
    // Both tables have been read (well or not) since this manager started.
    bool tablesRead = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reads both tables, replacing the lists; false when a table could not be read at all (logged).
    bool ReadXml();

    // The name of the first item row with that id; "" when none.
    static std::string GetLogmentItemName(int itemId);
    static std::string GetLogmentItemName(LogmentItemEnum itemId) {
        return GetLogmentItemName(static_cast<int>(itemId));
    }
    // The name of the first page row with that id; "" when none.
    static std::string GetLogmentPathName(LogmentPathEnum path);

    // The item id of a role or of its revive, repair, maximum-level and level-up items.
    static LogmentItemEnum GetRoleEnumType(RoleType roleType, int roleI, RoleLogmentType kind);
    // The role a purchase item id stands for; none for any other id.
    static std::optional<Role> GetLogmentItemRole(int itemId);
    static std::optional<Role> GetLogmentItemRole(LogmentItemEnum itemId) {
        return GetLogmentItemRole(static_cast<int>(itemId));
    }

    // With add, appends the page to the open pages; without, drops the last open page (whatever it is).
    static void changeUIPath(LogmentPathEnum path, bool add);
    // The top of the open pages; the main menu when none is open.
    static LogmentPathEnum getCurUIPath();

private:
    static bool ReadTable(const std::string& path, bool items, std::vector<LogmentData>& out);
};
