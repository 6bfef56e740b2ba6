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
    // The plane speaks the level's first line once the tank's entry show is over; the tank's line follows it.
    ChapterMgr* chapter = ChapterMgr::self;
    if (isdlged || tank->isShowTank || tank->curStateType != Player::StateEnum::Move || tank->isShowDialogueOver ||
        (chapter && chapter->GameStart))
        return;
    isdlged = true;
    if (chapter)
        chapter->ShowDialogue(RoleType::T_Plane, transform().position() + fixdlgpos);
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

void FollowC::SetDisappear() {
    beDisappear = true;
    if (Transform* body = jishenTF.get()) body->gameObject().SetActive(false);
    if (GameObject* bar = MyHPTF.get()) bar->transform().SetLocalScale(Vector3::zero());
}

void FollowC::SetAppear() {
    beDisappear = false;
    if (Transform* body = jishenTF.get()) body->gameObject().SetActive(true);
    if (GameObject* bar = MyHPTF.get()) bar->transform().SetLocalScale(Vector3::one());
}
