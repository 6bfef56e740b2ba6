/*
 * Counts down a shot delay and an optional burst pause, then spawns pooled bullets around an
 * origin. Update either fires each kind from its own Point or lets ChooseKind draw one for
 * FirePoint; CreateBullet scatters and tilts it. OnEnable restarts the timers at every activation.
 */
#include "game/player/PlayerFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FlyBullet0.h"

#include <cmath>

using namespace eng;

void PlayerFire::Awake() {
    myTF = &transform();
}

void PlayerFire::OnEnable() {
    CurSecondIntervalTm = 0.f;
    CurSecondShootNum = 0;
    tempFireCd = delayTm;
}

void PlayerFire::Update() {
    const float dt = Tool::deltaTime;
    if (IsSecondShootType) {
        // With a burst size of 3, the frame after the third shot starts the pause and restarts the
        // count.
        if (CurSecondShootNum >= SecondShootNum) {
            CurSecondIntervalTm = SecondShootIntervalTm;
            CurSecondShootNum = 0;
        }
        if (CurSecondIntervalTm > 0.f) CurSecondIntervalTm -= dt;
    }
    tempFireCd -= dt;
    if (tempFireCd > 0.f || CurSecondIntervalTm > 0.f || Bullets.empty()) return;
    if (AttackAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    tempFireCd = CurFireCD;
    if (isMoreBulletCreat) {
        for (int k = 0; k < static_cast<int>(Bullets.size()); ++k)
            CreateBullet(k, Bullets[k].Point.get());
    } else {
        CreateBullet(ChooseKind(Random::Range(0.f, 1.f)), FirePoint.get());
    }
    ++CurSecondShootNum;
}

int PlayerFire::ChooseKind(float r) const {
    for (int k = 0; k < static_cast<int>(Bullets.size()); ++k) {
        // With weights 0.2 and 0.8, a draw of 0.5 leaves 0.3 after kind 0, which kind 1 covers.
        if (r <= Bullets[k].creatMutiple) return k;
        r -= Bullets[k].creatMutiple;
    }
    return 0;
}

void PlayerFire::CreateBullet(int k, Transform* o) {
    Data* d = Data::self;
    if (k < 0 || k >= static_cast<int>(Bullets.size()) || !d || !d->objectPool) return;
    const BulletType& kind = Bullets[k];
    if (!o) o = myTF.get();
    if (!o || !kind.BulletObj) return;
    const Vector3 p = o->position();
    const Vector3 e = o->eulerAngles();
    const float R = bulletCreatRadius;
    Vector3 start;
    Vector3 tilt;
    if (kind.isCanTitle) {
        start = Vector3(Random::Range(p.x - R, p.x + R), Random::Range(p.y - R, p.y + R), p.z);
        // Only the outer band tilts: radius 1 and height 0.3 tilt starts at least 0.7 above or
        // below the origin.
        if (std::fabs(start.y - p.y) >= R - bulletCreatTitleHeigh)
            tilt = Vector3(start.y > p.y ? kind.titleAngle : -kind.titleAngle, 0.f, 0.f);
    } else {
        const float h = R - bulletCreatTitleHeigh;
        start = Vector3(Random::Range(p.x - h, p.x + h), Random::Range(p.y - h, p.y + h), p.z);
    }
    GameObject* b = d->objectPool->SetSpawn(kind.BulletObj, start, Quaternion::Euler(e + tilt));
    if (!b) return;
    if (FlyBullet0* fly = b->GetComponent<FlyBullet0>()) {
        const bool counter = !(tilt == Vector3::zero()) && kind.titleType == TiltType::Special;
        // Zero is passed on as well, since a pooled bullet may still hold the angle of its
        // previous use.
        fly->setAngle(counter ? tilt * -1.f : Vector3::zero());
    }
}
