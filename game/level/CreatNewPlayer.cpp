/*
 * Swaps the player's tank for a lent one when a falling crate touches the scenery. Update moves
 * the crate down, the first valid contact sets landed_, and SwapTank picks the template, destroys
 * the old tank, creates the new one in its place and hands it to the camera, the plane and the
 * HUD. The crate then goes back to its pool or is destroyed.
 */
#include "game/level/CreatNewPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

using namespace eng;

void CreatNewPlayer::Awake() {
    MyTF = &transform();
}

void CreatNewPlayer::OnEnable() {
    landed_ = false;
    // Enabling clears the offered tank, so whoever drops the crate must set lendPlayerI after it
    // is enabled.
    lendPlayerI = -1;
}

void CreatNewPlayer::Update() {
    if (Transform* t = MyTF.get()) t->Translate(Vector3::down() * (MoveSpeed * Tool::deltaTime), Space::Self);
}

int CreatNewPlayer::getPlayerId() const {
    // Index 0 is a valid tank, so only a negative value means that no offer was made.
    if (lendPlayerI >= 0) return lendPlayerI;
    const int chapter = Data::self ? Data::self->selectChapterI : 0;
    for (const ChapterNewPlayer& row : chapterNewPlayer)
        if (row.chapterI == chapter) return row.playerI;
    return 0;
}

void CreatNewPlayer::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    // A contact that fails a check leaves landed_ false, so a later one can still make the swap.
    if (landed_ || !d || other.gameObject().layer() != d->sceneLayer || !Player::self) return;
    landed_ = true;
    SwapTank();
}

void CreatNewPlayer::SwapTank() {
    Data* d = Data::self;
    Player* old = Player::self;
    const int id = getPlayerId();
    GamePlayers* roles = GamePlayers::self;
    // The live tank goes only when its replacement can be made.
    if (!roles || id < 0 || id >= static_cast<int>(roles->players.size()) || !roles->players[id]) {
        Log::Error("CreatNewPlayer \"", gameObject().name(), "\": no tank template ", id,
                   " in GamePlayers.players; the tank stays");
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    if (CameraMgr* cam = CameraMgr::self) cam->shakeScreen(ShakeType::shakeType1);
    // The position and the damage are both taken from the old tank before it is destroyed.
    const Vector3 pos = old->transform().position();
    // The damage the player's own tank took is kept, as every other swap keeps it.
    d->UpdateGamePlayRoleHp();
    Object::Destroy(&old->gameObject());
    if (Pool* pool = d->objectPool.get(); pool && DeadEffect) pool->SetSpawn(DeadEffect, pos);
    GameObject* go = GameObject::Instantiate(*roles->players[id].get(), pos, Quaternion::identity());
    Player* tank = go ? go->GetComponent<Player>() : nullptr;
    if (tank) tank->IsShiYong = true;
    // A second crate must not make a lent tank the one the level's end gives back.
    if (d->tryLastPlayerI < 0) d->tryLastPlayerI = d->curPlayerI;
    d->curPlayerI = id;
    if (tank) {
        if (CameraMgr* cam = CameraMgr::self) cam->SetFollowTarget(&tank->transform());
        if (FollowC* plane = FollowC::self) plane->setPlayerself(tank);
        if (GamePanel* hud = GamePanel::self) hud->GetSkillCD();
    }
    // From here on only the local tank pointer is used, since the crate has been given up.
    Pool::SetRecycleOrDestroy(&gameObject());
    if (tank) tank->SetTryAudioClip();
}
