/*
 * Fires the plane's gun by itself for as long as it is enabled. Update runs a cooldown between
 * volleys and, in burst mode, a longer pause between bursts; a volley goes out only when both have
 * run down. For each fire point getBulletType draws a type by weight, and creatBullet scatters it,
 * tilts it if it lies near the edge and spawns it from the pool.
 */
#include "game/modes/FlyShoot.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FlyBullet0.h"

#include <cmath>

using namespace eng;

void FlyShoot::Awake() {
    if (!myTF) myTF = &transform();
}

void FlyShoot::OnEnable() {
    CurSecondIntervalTm = 0.f;
    CurSecondShootNum = 0;
    tempFireCd = delayTm;
}

void FlyShoot::Update() {
    const float dt = Tool::deltaTime;
    if (IsSecondShootType) {
        // The pause is set on the frame after the last volley of a burst. It runs alongside the
        // fire cooldown rather than after it, so the longer of the two decides when the next burst
        // begins.
        if (CurSecondShootNum >= SecondShootNum) {
            CurSecondIntervalTm = SecondShootIntervalTm;
            CurSecondShootNum = 0;
        }
        if (CurSecondIntervalTm > 0.f) CurSecondIntervalTm -= dt;
    }
    tempFireCd -= dt;
    if (tempFireCd > 0.f || CurSecondIntervalTm > 0.f) return;
    if (AttackAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    // The cooldown restarts from its full length and drops any overshoot, so a long frame yields
    // one volley and no catch-up shots.
    tempFireCd = CurFireCD;
    for (const Ref<Transform>& point : FirePoint)
        if (const Transform* p = point.get()) creatBullet(getBulletType(), p->position());
    ++CurSecondShootNum;
    ++volleys;
}

int FlyShoot::getBulletType() const {
    // With weights 0.7 and 0.3, a roll of 0.8 fails the first test, becomes 0.1 and picks type 1.
    // Weights adding up to 0.5 leave the upper half of the rolls to type 0.
    float r = Random::Range(0.f, 1.f);
    for (size_t i = 0; i < Bullets.size(); ++i) {
        if (r <= Bullets[i].creatMutiple) return static_cast<int>(i);
        r -= Bullets[i].creatMutiple;
    }
    return 0;
}

void FlyShoot::creatBullet(int num, const Vector3& oriPos) {
    // An empty Bullets list ends here, because getBulletType still answers 0 for it.
    if (num < 0 || num >= static_cast<int>(Bullets.size())) return;
    const BulletType& type = Bullets[static_cast<size_t>(num)];
    Data* d = Data::self;
    if (!d || !d->objectPool) return;
    const float R = bulletCreatRadius;
    const float H = bulletCreatTitleHeigh;
    Vector3 pos = oriPos;
    Vector3 angles = Vector3::zero();
    bool tilted = false;
    if (type.isCanTitle) {
        pos.x = Random::Range(oriPos.x - R, oriPos.x + R);
        pos.y = Random::Range(oriPos.y - R, oriPos.y + R);
        // With R = 2 and H = 0.5 the edge band begins 1.5 from the point: a shot 1.7 above it is
        // tilted by titleAngle, one 1.7 below by its negative, and one 1.2 away flies level. Only
        // the vertical offset counts.
        if (std::fabs(pos.y - oriPos.y) >= R - H) {
            tilted = true;
            angles = Vector3(pos.y > oriPos.y ? type.titleAngle : -type.titleAngle, 0.f, 0.f);
        }
    } else {
        // A band wider than the spread leaves no inner square: the shot stays on its point.
        const float inner = std::max(0.f, R - H);
        pos.x = Random::Range(oriPos.x - inner, oriPos.x + inner);
        pos.y = Random::Range(oriPos.y - inner, oriPos.y + inner);
    }
    GameObject* obj = d->objectPool->SetSpawn(type.BulletObj, pos, Quaternion::Euler(angles));
    if (!obj) {
        Log::Error("FlyShoot: ", gameObject().name(), " bullet type ", num, ": template \"", type.BulletObj.path(),
                   "\" could not be made");
        return;
    }
    // The opposite angle cancels the tilt for Special. Zero is passed in the other cases, so a
    // bullet reused from the pool does not keep an earlier correction.
    if (FlyBullet0* straight = obj->GetComponent<FlyBullet0>())
        straight->setAngle(tilted && type.titleType == TiltType::Special ? angles * -1.f : Vector3::zero());
}
