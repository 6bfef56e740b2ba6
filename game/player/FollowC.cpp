#include "game/player/FollowC.h"

#include "game/core/RoleType.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

FollowC* FollowC::self = nullptr;

void FollowC::Awake() {
    self = this;
}

void FollowC::Update() {
    if (followTank && Player::self) {
        const eng::Vector3 tank = Player::self->transform().position();
        transform().SetPosition(eng::Vector3(tank.x, transform().position().y, tank.z));
    }
    // The plane opens the level with its line once the tank's entry is over; the tank's line follows it.
    if (spokeFirstLine_) return;
    Player* tank = Player::self;
    ChapterMgr* chapter = ChapterMgr::self;
    if (!tank || !chapter || tank->isShowTank || tank->isShowDialogueOver || chapter->GameStart) return;
    spokeFirstLine_ = true;
    chapter->ShowDialogue(RoleType::T_Plane, transform().position());
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}
