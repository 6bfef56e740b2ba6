#include "game/player/FollowC.h"

#include "game/core/Data.h"

#include <algorithm>
#include <climits>

FollowC* FollowC::self = nullptr;

void FollowC::Awake() {
    self = this;
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}

int FollowC::GetColliderDamage() const {
    const Data::PlayerProperty* p = Data::self ? Data::self->GetPlayerProperty(RoleType::T_Plane, id) : nullptr;
    if (!p) return 0;
    const long long v =
        static_cast<long long>(p->ColliderDamage) + static_cast<long long>(p->ColliderDamageAddWithLevel) * level;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
