#include "game/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/Data.h"
#include "game/enemies/EnemyAttack.h"
#include "game/level/ChapterMgr.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/UINumber.h"
#include "game/ui/BiontHp.h"

#include <algorithm>

void Enemy::Awake() {
    myTF = &transform();
}

void Enemy::OnEnable() {
    bodyCenterV3 = transform().position() + eng::Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
    Data* d = Data::self;
    if (!d || isDead) return;
    auto& list = isSkyEnemy ? d->curSkyEnemyBionts : d->curGroundEnemyBionts;
    if (std::none_of(list.begin(), list.end(), [this](const eng::Ref<Biont>& b) { return b.get() == this; }))
        list.emplace_back(this);
}

void Enemy::Update() {
    bodyCenterV3 = transform().position() + eng::Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
}

void Enemy::OnCollisionEnter(eng::Collision&) {}

void Enemy::SetReceiveAttack(int attack, eng::Vector3, bool isCrit, HurtType, float, HurtEffectType) {
    if (isDead) return;
    const long long hp = static_cast<long long>(curHp) - attack;
    curHp = hp < 0 ? 0 : static_cast<int>(hp);
    if (attack > 0 && attack < 2147483647) UINumber::ShowDamage(isCrit, getbodyCenterV3(), attack);
    if (curHp > 0) return;
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->AddCombinationCollect(m->killEnemyCollectN);
    gotodead();
}

void Enemy::doselfattack() {}
void Enemy::setDead() {
    isDead = true;
    if (ChapterMgr::self) ChapterMgr::self->SetEnemyComboNum();
    LeaveLiveLists();
    gameObject().SetActive(false);
}
eng::Routine Enemy::StartDead() {
    co_return;
}
void Enemy::SetState(StateEnum state) {
    SetAnimParam(state);
}
void Enemy::stopcurAni() {}
void Enemy::updateBuff() {}
void Enemy::FinishBuff() {}
void Enemy::updateBloodBar() {}
void Enemy::bodyhurtshow(HurtType, eng::Vector3, float) {}
bool Enemy::iscanReceiveAttack(int, eng::Vector3, bool, HurtType, float, HurtEffectType) {
    return true;
}
void Enemy::gotodead() {
    setDead();
}
void Enemy::setTarBlood(Biont*) {}
void Enemy::ToAttack() {}
void Enemy::doAttack() {}
void Enemy::SetAnimParam(StateEnum state) {
    curStateType = state;
}
std::string Enemy::getcuraniname(StateEnum) {
    return "Non";
}
void Enemy::SetCheckAnimState() {}
void Enemy::resetiscanshoot() {
    iscanshoot = true;
}
bool Enemy::iscanbuff() {
    return false;
}
void Enemy::turnRed() {}
void Enemy::resetbodycol() {}
void Enemy::SetSpawnCoin() {}
bool Enemy::isoutofview(Biont*) {
    return false;
}
void Enemy::setcurstate() {}
bool Enemy::IsClipDone(const char*) const {
    return false;
}
int Enemy::LevelValue(int base, int) {
    return base;
}
bool Enemy::IsLockFight() {
    return false;
}
void Enemy::SetHpBar() {}
void Enemy::SetAnimatorSpeed(float) {}
float Enemy::AnimatorSpeed() const {
    return 1.f;
}
bool Enemy::CanSchedule() const {
    return gameObject().activeInHierarchy();
}

void Enemy::LeaveLiveLists() {
    if (Data* d = Data::self) {
        for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [this](const eng::Ref<Biont>& b) { return b.get() == this; }),
                        list->end());
    }
}
