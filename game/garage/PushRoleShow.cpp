#include "game/garage/PushRoleShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void PushRoleShow::Register(eng::TypeBuilder<PushRoleShow>& t) {
    t.field("roleType", &PushRoleShow::roleType).field("pushBtnContrl_", &PushRoleShow::pushBtnContrl_);
}
