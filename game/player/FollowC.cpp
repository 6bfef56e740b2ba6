#include "game/player/FollowC.h"

#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

#include <algorithm>
#include <climits>

using namespace eng;

FollowC* FollowC::self = nullptr;

void FollowC::Awake() {
    self = this;
}

void FollowC::relife() {
    isDead = false;
    curHp = maxHp;
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}

void FollowC::LateUpdate() {
    Player* tank = Player::self;
    if (!tank) return;
    transform().SetPosition(tank->transform().position() + followOffset);
    // The tank's drive-in has ended when its show flag drops; the plane's line comes first, then the tank's.
    if (tank->isShowTank) sawTankShow_ = true;
    if (isdlged || !sawTankShow_ || tank->isShowTank) return;
    isdlged = true;
    if (ChapterMgr::self)
        ChapterMgr::self->ShowDialogue(RoleType::T_Plane, transform().position() + fixdlgpos);
    else
        tank->isCanShowDialogue = true;
}

int FollowC::GetColliderDamage() const {
    const Data::PlayerProperty* p = Data::self ? Data::self->GetPlayerProperty(RoleType::T_Plane, id) : nullptr;
    if (!p) return 0;
    const long long v =
        static_cast<long long>(p->ColliderDamage) + static_cast<long long>(p->ColliderDamageAddWithLevel) * level;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void FollowC::setPlayerself(Player* player) {
    playerself = player;
}
