#include "game/enemies/EnemyCreat.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

void EnemyCreat::OnTriggerEnter(eng::Collider& other) {
    Data* d = Data::self;
    if (!d || isModeStart || isOver || other.gameObject().layer() != d->playerLayer) return;
    isModeStart = true;
    d->isAttackMode = true;
    if (ChapterMgr::self) ChapterMgr::self->CurEnemyCreatType = enemyCreateType;
}

void EnemyCreat::Update() {
    Data* d = Data::self;
    if (!isModeStart || isOver || !d) return;
    if (d->curGroundEnemyBionts.empty() && d->curSkyEnemyBionts.empty()) StartSetPlayerCanControl();
}

void EnemyCreat::StartSetPlayerCanControl() {
    isOver = true;
    Data* d = Data::self;
    if (d && d->isGameWin) return;
    if (Player::self) Player::self->SetRotation(true);
    if (d) d->isAttackMode = false;
}
