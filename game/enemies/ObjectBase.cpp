/*
 * Gives a path-moving actor its pooled life cycle. Enabling centres the body on the spawn point,
 * derives HP and attack from the chapter level and borrows an HP bar from the UI pool; disabling
 * gives the bar back and clears the state for the next use. In between, Update runs the subclass
 * logic and counts down curShowHpTime, which a damaging UpdateHpNum restarts.
 */
#include "game/enemies/ObjectBase.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/MovePathControl.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/player/AddAnimaEffect.h"
#include "game/ui/BiontHp.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace eng;

namespace {

// Sums in 64 bits and clamps, so a high level cannot overflow int: base 100 with 20 per level
// gives 160 at level 3.
int Grown(int base, int perLevel, int level) {
    const long long v = static_cast<long long>(base) + static_cast<long long>(perLevel) * level;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

void ObjectBase::Awake() {
    myTF = &transform();
    thisRigidbody = GetComponent<Rigidbody>();
    myAnimator = gameObject().GetComponentInChildren<Animator>(true);
    CapsuleCollider* capsule = GetCapsuleCollider();
    movePathControl = GetComponent<MovePathControl>();
    capsuleColliderCenterV3 = capsule ? capsule->center * transform().localScale().x : Vector3::zero();
}

void ObjectBase::OnEnable() {
    BeTrackered = false;
    // The current position is taken as the spawn point: at y 5 with an offset of 1, the origin
    // moves to 4 and the body centre lands on 5. The shift is applied again on each enabling, so
    // the position has to be set anew beforehand.
    transform().SetPosition(transform().position() - capsuleColliderCenterV3);
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
    if (objEnum != ObjectEnum::OBJ_Player) {
        const int lv = Data::self ? Data::self->GetChapterLv() : 0;
        maxHp = curHp = Grown(baseHp, baseHpAdd, lv);
        attackDamage = Grown(baseAttack, baseAttackAdd, lv);
        if (objEnum == ObjectEnum::OBJ_Enemy) {
            curShowHpTime = 0.f;
            Pool* ui = Data::self ? Data::self->uiPool.get() : nullptr;
            GameObject* bar = ui && CommonObj::self ? ui->SetSpawn(CommonObj::self->BiontHpObj, bodyCenterV3) : nullptr;
            BiontHp* hp = bar ? bar->GetComponent<BiontHp>() : nullptr;
            myShowHpBar.MyHpTF = hp;
            if (hp) {
                hp->setFatherTF(this, myShowHpBar.hpBarHeight, maxHp, myShowHpBar.HpWarningNum);
                if (Image* im = hp->HpIma.get(); im && hp->HpSprite.size() > 1) im->sprite = hp->HpSprite[1];
                // A negative ShowTime skips this hiding. With -1 the bar then stays up, while the
                // countdown in Update hides it for other negative values.
                if (myShowHpBar.ShowTime >= 0.f) SetHpShown(false);
            }
        }
    }
    if (SoundEffectMgr::self && ComeInAudioClip) SoundEffectMgr::self->SetPlayEffectAC(ComeInAudioClip);
    isDead = false;
    const Camera* cam = Camera::main();
    distanceCamera = cam ? std::fabs(transform().position().x - cam->transform().position().x) : 0.f;
    OnInit();
}

void ObjectBase::SetHpShown(bool shown) {
    BiontHp* hp = myShowHpBar.MyHpTF.get();
    Transform* part = hp ? hp->Hp.get() : nullptr;
    if (part && part->gameObject().activeSelf() != shown) part->gameObject().SetActive(shown);
}

void ObjectBase::Update() {
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
    if (AddAnimaEffect* dead = DeadEffect.get(); dead && dead->gameObject().activeSelf()) dead->UpdateAnima();
    UpdateLogic();
    // UpdateLogic may have switched the actor off, in which case OnDisable has already released
    // the bar and the countdown no longer applies.
    if (!isActiveAndEnabled()) return;
    if (myShowHpBar.ShowTime != -1.f) {
        curShowHpTime -= Tool::deltaTime;
        if (curShowHpTime <= 0.f) SetHpShown(false);
    }
}

void ObjectBase::UpdateHpNum(int num) {
    curHp = static_cast<int>(std::clamp<long long>(static_cast<long long>(curHp) + num, INT_MIN, INT_MAX));
    // A hit that brings HP to zero or below leaves the bar as it is, and isDead is not set here.
    if (curHp <= 0) return;
    const float show = myShowHpBar.ShowTime;
    if ((show > 0.f || show == -1.f) && num < 0) {
        curShowHpTime = show;
        SetHpShown(true);
    }
}

void ObjectBase::DeadAddRewardObj() {
    if (!BeAddRewardObj || !addRewardObj.rewardObj) return;
    const AddRewardObj& r = addRewardObj;
    int count = r.RewardNum;
    // The integer range excludes its upper end, so 1 and 3 yield 1 or 2. An empty or reversed
    // range falls back to the minimum.
    if (r.BeRewardProbability)
        count = r.minRewardNum < r.maxRewardNum ? Random::Range(r.minRewardNum, r.maxRewardNum) : r.minRewardNum;
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    if (!pool) return;
    const Vector3 at = transform().position();
    for (int i = 0; i < count; ++i)
        pool->SetSpawn(r.rewardObj, at);
}

void ObjectBase::OnDisable() {
    if (AddAnimaEffect* dead = DeadEffect.get()) dead->gameObject().SetActive(false);
    isDead = false;
    // The bar is switched off before its reference is dropped, because the actor reaches it
    // through that reference. OnDispose runs afterwards, so overrides find MyHpTF empty and isDead
    // already false.
    if (BiontHp* hp = myShowHpBar.MyHpTF.get()) hp->gameObject().SetActive(false);
    myShowHpBar.MyHpTF = nullptr;
    OnDispose();
    FlyEnemyWaveCreat::RemoveFlyEnemy(&gameObject());
}

void ObjectBase::Register(TypeBuilder<ObjectBase>& t) {
    using O = ObjectBase;
    t.base<Biont>()
        .field("objEnum", &O::objEnum)
        .field("baseHp", &O::baseHp)
        .field("baseHpAdd", &O::baseHpAdd)
        .field("baseAttack", &O::baseAttack)
        .field("baseAttackAdd", &O::baseAttackAdd)
        .field("myShowHpBar", &O::myShowHpBar)
        .field("BeAddRewardObj", &O::BeAddRewardObj)
        .field("addRewardObj", &O::addRewardObj)
        .field("ComeInAudioClip", &O::ComeInAudioClip)
        .field("HurtAudioClip", &O::HurtAudioClip)
        .field("DeadAudioClip", &O::DeadAudioClip)
        .field("DeadEffect", &O::DeadEffect)
        .method("DeadAddRewardObj", &O::DeadAddRewardObj);
}
