/*
 * Deals damage in pulses around the hero for as long as the object is active. Update fires a
 * pulse, counts down to the next one, restarts the sound when its length has run out, and switches
 * the object off once the owner's animator has left "Attack". OnEnable clears the timers, so the
 * first frame after it pulses at once.
 */
#include "game/player/FireBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

void FireBullet::Awake() {
    Transform* parent = transform().parent();
    MyBiont = parent ? parent->gameObject().GetComponentInParent<Biont>() : GetComponentInParent<Biont>();
}

void FireBullet::OnEnable() {
    isReceiveFireAttack = false;
    CurReceiveFireAttackTm = 0.f;
    tempAudioLength = 0.f;
}

void FireBullet::OnDisable() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetStopSpeakAC();
}

void FireBullet::Pulse() {
    // Set before the checks below, so a pulse without a hero still waits out its interval.
    isReceiveFireAttack = true;
    CurReceiveFireAttackTm = FireCd;
    Player* hero = Player::self;
    Data* d = Data::self;
    if (!hero || !d) return;
    const Data::PlayerProperty& p = hero->playerProperty;
    const float roll = Random::Range(p.MinDamagePercent * hero->curAttack, p.MaxDamagePercent * hero->curAttack);
    // Casting a float that is not finite or does not fit an int is undefined, so such a roll
    // counts as 0.
    curAttack = std::isfinite(roll) && std::fabs(roll) < 2e9f ? static_cast<int>(roll) : 0;
    const Vector3 centre = hero->bodyCenterV3;
    const bool right = hero->isLookRight;
    const std::vector<Collider*> hits = Physics::OverlapSphere(centre, AttackDistance, d->enemyLayerMask);
    std::vector<Ref<Biont>> targets;
    for (Collider* c : hits)
        if (c) targets.emplace_back(c->gameObject().GetComponentInParent<Biont>());
    for (const Ref<Biont>& r : targets) {
        Biont* b = r.get();
        if (!b) continue;
        const float z = b->getbodyCenterV3().z;
        // Facing right drops targets with a smaller z than the hero's centre, facing left those
        // with a larger one.
        if (right ? z < centre.z : z > centre.z) continue;
        b->SetReceiveAttack(curAttack, Vector3::zero(), curAttack > hero->curAttack, CurHurtType, debuffTm,
                            HurtEffectType::Normal);
        if (Player* h = Player::self) h->SetAddAngle();
    }
}

void FireBullet::Update() {
    if (!isReceiveFireAttack) Pulse();
    if (isReceiveFireAttack) {
        // With FireCd 0.25 and frames of 0.1 the timer reads 0.15, 0.05, -0.05; the fourth frame
        // clears the flag and the fifth pulses again.
        if (CurReceiveFireAttackTm > 0.f)
            CurReceiveFireAttackTm -= Tool::deltaTime;
        else
            isReceiveFireAttack = false;
    }
    if (AttackAudio) {
        if (tempAudioLength <= 0.f) {
            // While get() gives no clip the length stays 0, so playing is asked for again next
            // frame.
            tempAudioLength = AttackAudio.get() ? AttackAudio.get()->length : 0.f;
            if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlaySpeakAC(AttackAudio);
        } else {
            tempAudioLength -= Tool::deltaTime;
        }
    }
    Biont* owner = MyBiont.get();
    if (owner && !owner->curAnimatorStateInfo.IsName("Attack")) gameObject().SetActive(false);
}

void FireBullet::Register(TypeBuilder<FireBullet>& t) {
    t.field("AttackDistance", &FireBullet::AttackDistance)
        .field("CurHurtType", &FireBullet::CurHurtType)
        .field("debuffTm", &FireBullet::debuffTm)
        .field("FireCd", &FireBullet::FireCd)
        .field("AttackAudio", &FireBullet::AttackAudio);
}
