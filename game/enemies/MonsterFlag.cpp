/*
 * Runs the captain and its escort through one class, split by isMainFlgMonster. A starting captain
 * registers itself in Data, and the escort fetches it from there by wave number. From then on the
 * escort reads the captain's state each frame and copies its marching or halting, while the
 * captain decides for itself.
 */
#include "game/enemies/MonsterFlag.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/enemies/EnemyCreat.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/player/Player.h"

using namespace eng;

namespace {

bool InView(const Vector3& pos) {
    return CameraMgr::self && CameraMgr::self->IsInCameraView(pos);
}

} // namespace

bool MonsterFlag::selfinit() {
    Data* d = Data::self;
    const int wave = ChapterMgr::self ? ChapterMgr::self->CurResucedEnemyWaveNum : 0;
    if (isMainFlgMonster) {
        isSinged = false;
        if (d) d->setFlagMonster(this);
    } else {
        BeInvincible = true;
        // A null captain is allowed: Update then treats the escort as orphaned and lifts its
        // invincibility.
        Captain = d ? d->getFlagMonster(wave) : nullptr;
    }
    if (shadowTF) shadowTF->gameObject().SetActive(true);
    return true;
}

void MonsterFlag::bodyhurtshow(HurtType, Vector3, float) {
    turnRed();
}

void MonsterFlag::UpdateMarchSound() {
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!s) return;
    if (curStateType == StateEnum::Move) {
        // The loop source is shared through SoundEffectMgr, so one that is already playing is left
        // alone.
        AudioSource* loop = s->loopaudio.get();
        if ((!loop || !loop->isPlaying()) && InView(transform().position()) && walkaudio) s->SetPlayloopAC(walkaudio);
    } else {
        s->SetLoopAudioStop();
    }
}

void MonsterFlag::Update() {
    UpdateMarchSound();
    Player* tank = Player::self;
    // A living monster whose z has dropped below the tank's has been passed and is removed, unless
    // the fight is locked.
    if (!isDead && tank && !IsLockFight() && transform().position().z < tank->transform().position().z) {
        stopcurAni();
        gameObject().SetActive(false);
        gotodead();
        return;
    }
    if (Data::self && Data::self->isGameWin) {
        gameObject().SetActive(false);
        if (MyHPTF) MyHPTF->SetActive(false);
        return;
    }
    if (shoottarpos) bodyCenterV3 = shoottarpos->position() + capsuleColliderCenterV3;
    updateBloodBar();
    SetCheckAnimState();
    if (isDead) return;

    Enemy* captain = isMainFlgMonster ? nullptr : Captain.get();
    if (captain && !EnemyCreat::IsGone(captain)) {
        // Captain states other than Move and Attack leave the escort as it is. The Stand check
        // avoids requesting the same state every frame.
        if (captain->curStateType == StateEnum::Move)
            autoMove();
        else if (captain->curStateType == StateEnum::Attack && curStateType != StateEnum::Stand)
            SetState(StateEnum::Stand);
    } else {
        if (!isMainFlgMonster) BeInvincible = false;
        // Attacking comes first, and marching is the fallback when autoattack returns false. The
        // captain always takes this branch.
        if (!autoattack()) autoMove();
    }

    if (isMainFlgMonster && !isSinged && InView(transform().position()) && !PanelStoryDialog::bePanelActive()) {
        // Set even when there is no clip, so the check ends after the first sighting outside a
        // dialog.
        isSinged = true;
        if (haichongsing && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(haichongsing);
    }
}
