/*
 * Carries a ground boss from its entrance to its end through steps that a subclass calls from its
 * own frame code. The entrance fills health and locks the buttons, the approach walks until
 * HasArrived, and the arrival hands control back and closes the camera door. Hits then lower curHp
 * until OnBossHpSpent, and StartDead plays the effects and by default leads to EndBossFight.
 * LookUpBossHpOfOne has to come before BossEntrance, because the entrance already sends the
 * per-bar health to the gauge.
 */
#include "game/enemies/GroundBoss.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/WeatherMgr.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/UINumber.h"
#include "game/ui/GamePanel.h"

#include <algorithm>
#include <climits>

using namespace eng;

const std::string GroundBoss::stateI_Str = "StateI";

void GroundBoss::Awake() {
    Enemy::Awake();
    isBoss = true;
    myTFWidth = bossTFWidth;
}

void GroundBoss::OnDisable() {
    setNonAttack();
}

int GroundBoss::BossFullHp() const {
    return LevelValue(baseblood, bloodadd);
}

void GroundBoss::LookUpBossHpOfOne() {
    const Data* d = Data::self;
    const ChapterMgr* c = ChapterMgr::self;
    // The index is checked on both sides before the cast to size_t, since a negative one would
    // turn into a huge subscript.
    if (!d || !c || d->selectChapterI < 0 || d->selectChapterI >= static_cast<int>(c->chaptersCtrl.size())) return;
    for (const auto& conf : c->chaptersCtrl[static_cast<size_t>(d->selectChapterI)].BossHpConfigues) {
        if (conf.bossType != bossType) continue;
        CurChapterBossHpOfOne = conf.BossHpOfOne;
        return;
    }
}

void GroundBoss::TakeTarget() {
    if (Player* p = Player::self) targetTF = &p->transform();
}

void GroundBoss::UpdateBodyCentre() {
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
}

void GroundBoss::JoinGroundList() {
    Data* d = Data::self;
    if (!d) return;
    auto& list = d->curGroundEnemyBionts;
    if (std::none_of(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; }))
        list.emplace_back(this);
}

// Call it once per fight: a second call adds another unit, while the flag lets LowerBossCount give
// back just one.
void GroundBoss::RaiseBossCount() {
    if (Data* d = Data::self) d->curAttackBossNum += 1.f;
    holdsBossCount = true;
}

void GroundBoss::LowerBossCount() {
    if (!holdsBossCount) return;
    holdsBossCount = false;
    if (Data* d = Data::self) d->curAttackBossNum -= 1.f;
}

void GroundBoss::SetCompanionsStandby(bool standby) {
    if (FollowT* t = FollowT::self) t->setisstandby(standby);
    if (FollowC* c = FollowC::self) c->setisstandby(standby);
}

void GroundBoss::BossEntrance(bool takeControl) {
    maxHp = curHp = BossFullHp();
    // The half turn points the own forward axis to world -Z, which is the way StepForward then
    // walks.
    transform().SetRotation(Quaternion::Euler(0.f, 180.f, 0.f));
    SetCompanionsStandby(true);
    if (Data* d = Data::self) d->beBtnDisable = true;
    if (takeControl && Player::self) Player::self->IsDisControl = true;
    ShowGauge();
}

void GroundBoss::ShowGauge() const {
    if (GamePanel* hud = GamePanel::self) hud->showBossHp(curHp, CurChapterBossHpOfOne, maxHp, GaugeEnum());
}

void GroundBoss::SetBossCamera(bool on) {
    ShowTF(BossCamera, on);
    if (Data* d = Data::self) d->BeBossComeCamera = on;
}

// The distance is signed along Z. With a fraction of 0.5 and a view length of 40 the boss arrives
// 20 units ahead of the tank, and a boss level with or behind it counts as arrived too. Without a
// camera the limit is 0.
bool GroundBoss::HasArrived() const {
    const Transform* target = targetTF.get();
    if (!target) return true;
    const float area = CameraMgr::self ? CameraMgr::self->TheCameraZArea : 0.f;
    return transform().position().z - target->position().z <= bossEndPosOfView * area;
}

void GroundBoss::StepForward() {
    transform().Translate(Vector3(0.f, 0.f, MoveSpeed * Tool::deltaTime), Space::Self);
}

// Clears IsDisControl whether or not BossEntrance was told to take the tank's control.
void GroundBoss::GiveControlBack() {
    if (Player::self) Player::self->IsDisControl = false;
    SetCompanionsStandby(false);
    if (Data* d = Data::self) d->beBtnDisable = false;
}

void GroundBoss::BossArrive(float K) {
    SetBossCamera(false);
    GiveControlBack();
    if (Data* d = Data::self) d->bePlayerShieldStartTime = true;
    ShutArena(K);
}

// With the boss at z 100, K 30 and a view length of 40, the door runs from z 90 to z 130.
void GroundBoss::ShutArena(float K) const {
    CameraMgr* cam = CameraMgr::self;
    if (!cam) return;
    const Vector3 p = transform().position();
    cam->SetDoor(false, p + Vector3(0.f, 0.f, K - cam->TheCameraZArea), p + Vector3(0.f, 0.f, K));
}

void GroundBoss::SetReceiveAttack(int attack, Vector3, bool isCrit, HurtType, float, HurtEffectType) {
    if (attack <= 0 || curHp <= 0 || !IsBossHittable()) return;
    // The result isn't held at zero: 30 health and a hit of 50 leave -20, so tests for a spent
    // boss use <= 0.
    curHp = static_cast<int>(std::clamp<long long>(static_cast<long long>(curHp) - attack, INT_MIN, INT_MAX));
    if (PlayerCombinationMgr* gauge = PlayerCombinationMgr::Instance())
        gauge->AddCombinationCollect(gauge->killBossCollectN);
    // Hits of KillOrderMin or more still take health but show no number.
    if (attack < KillOrderMin) ShowHurtNumber(attack, isCrit);
    ShowGauge();
    if (curHp <= 0) OnBossHpSpent();
}

void GroundBoss::ShowHurtNumber(int attack, bool isCrit) const {
    const Vector3 at =
        bodyCenterV3 + Vector3(0.f, Random::Range(-HurtNumY, HurtNumY), Random::Range(-HurtNumZ, HurtNumZ));
    UINumber::ShowDamage(isCrit, at, attack);
}

// An entry shows its effect first and then waits EffectCD. With waits of 0.5 and 1 s the effects
// appear at 0 and 0.5 s, OnLastDeadEffect runs at 0.5 s and OnDeadChainEnd at 1.5 s.
Routine GroundBoss::StartDead() {
    const size_t n = _Dead.size();
    for (size_t i = 0; i < n && i < _Dead.size(); ++i) {
        // Copied, because the list may change while the routine is suspended; the loop condition
        // rereads its size for the same reason.
        const DeadClass step = _Dead[i];
        const Transform* at = step.effectPointTF.get();
        const Vector3 pos = at ? at->position() : bodyCenterV3;
        if (Data* d = Data::self; d && d->objectPool && step.EffectObj)
            d->objectPool->SetSpawn(step.EffectObj, pos, Quaternion::identity(), nullptr, true);
        PlaySound(step.effectAC);
        if (ShakesOnDeath() && step.isShakeCamera && CameraMgr::self)
            CameraMgr::self->shakeScreen(ShakeType::shakeType1);
        if (i + 1 == n) OnLastDeadEffect();
        if (step.EffectCD > 0.f) co_await WaitSeconds{step.EffectCD};
    }
    // An empty effect list still runs both hooks, so the fight can end without any effects.
    if (n == 0) OnLastDeadEffect();
    OnDeadChainEnd();
}

void GroundBoss::EndBossFight() {
    LowerBossCount();
    // The boss leaves the lists before setAllEnemyDead, so it is no longer listed when the
    // remaining enemies are killed.
    LeaveLiveLists();
    Data* d = Data::self;
    if (d) d->setAllEnemyDead();
    gameObject().SetActive(false);
    if (d) d->endLessAttackEnemy += 1;
}

void GroundBoss::BackWeatherOnDeath() {
    WeatherMgr* w = WeatherMgr::self;
    if (!w) return;
    if (w->isFog) w->BackFog(0.f, 1.f);
    if (w->isSky) w->BackSky(1.f);
}

void GroundBoss::SetStateParam(int value) const {
    if (Animator* a = ThisAnimator.get()) a->SetInteger(stateI_Str, value);
}

bool GroundBoss::IsPlaying(const char* state, float* t) const {
    const Animator* a = ThisAnimator.get();
    // Without a playing controller no clip could ever end; every one reads as playing and played through.
    if (!a || !a->runtimeAnimatorController()) {
        if (t) *t = 1.f;
        return true;
    }
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(state)) return false;
    // t is written only when the function returns true; on a name mismatch the caller's value
    // stays as it was.
    if (t) *t = info.normalizedTime;
    return true;
}

void GroundBoss::PlayOn(const Ref<Animator>& animator, const char* state) {
    if (Animator* a = animator.get()) a->Play(state, 0, 0.f);
}

void GroundBoss::PlaySound(const AssetRef<AudioClip>& clip) {
    if (clip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(clip);
}

void GroundBoss::ShowTF(const Ref<Transform>& tf, bool on) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(on);
}
