#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/RoleType.h"
#include "game/services/LogmentItemEnum.h"
#include "game/services/LogmentPathEnum.h"

#include <vector>

// The analytics tables. Only the role-to-item mapping and the list of open pages are here so far.
class LogmentMgr : public eng::Behaviour {
public:
    enum class RoleLogmentType {
        Buy = 0,
        Relive = 1,
        Repair = 2,
        MaxLv = 3,
        UpLv = 4,
    };

    static LogmentMgr* self;

    // The pages open now, oldest first.
    std::vector<LogmentPathEnum> uiPathList;

    void Awake() override;
    void OnDestroy() override;

    // The item id of a role or of its revive, repair, maximum-level and level-up items.
    static LogmentItemEnum GetRoleEnumType(RoleType roleType, int roleI, RoleLogmentType kind);

    // With add, appends the page to the open pages; without, drops the last open page (whatever it is).
    static void changeUIPath(LogmentPathEnum path, bool add);

    static void Register(eng::TypeBuilder<LogmentMgr>&) {}
};
