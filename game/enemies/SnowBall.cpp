/*
 * Ends a snowball's life on contact or on death by other means. ToAttack deals the damage and then
 * calls gotodead, which hides the health bar and plays the sound, while godead does the
 * bookkeeping: count, list, coins, combo and the StartDead routine.
 */
#include "game/enemies/SnowBall.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"
#include "game/ui/BiontHp.h"

#include <algorithm>

using namespace eng;

// Without a tank no damage is dealt, yet the ball still dies.
void SnowBall::ToAttack() {
    if (isDead) return;
    if (Player* tank = Player::self)
        tank->SetReceiveAttack(attackhurtval, Vector3::zero(), false, attacktype, 0.f, HurtEffectType::Normal);
    gotodead();
}

void SnowBall::gotodead() {
    if (BiontHp* bar = bh.get())
        if (bar->Hp) bar->Hp->gameObject().SetActive(false);
    if (MyHPTF) MyHPTF->SetActive(false);
    // Must be read before godead, which sets isDead; otherwise the death sound would never play.
    const bool wasDead = isDead;
    godead();
    if (!wasDead && DeadAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}

void SnowBall::godead() {
    // Counted once, whoever asks twice.
    if (isDead) return;
    isDead = true;
    if (MyHPTF) {
        Pool::SetRecycleOrDestroy(MyHPTF.get());
        MyHPTF = nullptr;
    }
    if (shadowTF) shadowTF->gameObject().SetActive(false);
    if (Data* d = Data::self) {
        d->curAttakEnemyNum -= 1.f;
        std::erase_if(d->curGroundEnemyBionts, [this](const Ref<Biont>& b) { return b.get() == this; });
    }
    SetSpawnCoin();
    if (ChapterMgr::self) ChapterMgr::self->SetEnemyComboNum();
    // The routine is started only on an active object, and isalreadydead keeps it from starting
    // twice.
    if (gameObject().activeInHierarchy() && !isalreadydead) {
        isalreadydead = true;
        StartRoutine(StartDead());
    }
    if (Data* d = Data::self) d->endLessAttackEnemy += 1;
}
