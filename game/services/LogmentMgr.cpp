#include "game/services/LogmentMgr.h"

#include "engine/core/GameObject.h"

LogmentMgr* LogmentMgr::self = nullptr;

void LogmentMgr::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void LogmentMgr::OnDestroy() {
    if (self == this) self = nullptr;
}

LogmentItemEnum LogmentMgr::GetRoleEnumType(RoleType roleType, int roleI, RoleLogmentType kind) {
    const bool tank = roleType == RoleType::T_Tank;
    const int k = static_cast<int>(kind);
    int id = tank ? 11 : 16;
    if (roleI >= 0 && roleI <= 4) {
        static const int tankBase[] = {11, 37, 47, 57, 67};
        static const int planeBase[] = {16, 42, 52, 62, 72};
        id = (tank ? tankBase[k] : planeBase[k]) + roleI;
    } else if (roleI == 5) {
        id = (tank ? 78 : 130) + k;
    } else if (roleI == 6) {
        id = (tank ? 120 : 130) + k;
    }
    return static_cast<LogmentItemEnum>(id);
}

void LogmentMgr::changeUIPath(LogmentPathEnum path, bool add) {
    if (!self) return;
    if (add)
        self->uiPathList.push_back(path);
    else if (!self->uiPathList.empty())
        self->uiPathList.pop_back();
}
