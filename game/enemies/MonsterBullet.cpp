/*
 * Drives a pooled shot from launch to recycling. Enabling it clears the flight clock and fixes
 * target and pitch once. Each frame then looks one step ahead for the player's layer, and either
 * deals the hit and recycles the shot or moves it on along its forward axis.
 */
#include "game/enemies/MonsterBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

void MonsterBullet::OnEnable() {
    flown_ = 0.f;
    PlayLaunchSound();
    Aim();
}

void MonsterBullet::Aim() {
    Player* tank = Player::self;
    FollowC* plane = FollowC::self;
    // The plane draws the fire whenever it is there and not merged into the tank, even when the tank is nearer.
    if (plane && !(tank && tank->bePlayerCombination))
        obj = plane;
    else if (tank)
        obj = tank;
    Biont* target = obj.get();
    if (!target) return; // keeps the last flight's direction
    const Vector3 pos = transform().position();
    const Vector3 aim = target == tank ? tank->bodyCenterV3 : target->transform().position();
    targetDir = aim - pos;
    // The pitch is measured from -z and is negative for a target below. A level target towards -z
    // gives 0 and a turn of 180, one 45 degrees below gives -45 and 135.
    curang = Vector3::Angle(targetDir, Vector3(0.f, 0.f, -1.f));
    if (aim.y < pos.y) curang = -curang;
    transform().SetLocalEulerAngles(Vector3(curang + 180.f, 0.f, 0.f));
}

int MonsterBullet::GetHurt() const {
    const int lv = Data::self ? Data::self->GetChapterLv() : 0;
    // The sum is taken in 64 bits so that large values cannot overflow before the clamp. With the
    // defaults, level 5 gives 10 + 2 * 5 = 20.
    const long long hurt = static_cast<long long>(attackhurtval) + static_cast<long long>(attacksadd) * lv;
    return static_cast<int>(std::clamp<long long>(hurt, 0, 2147483647LL));
}

void MonsterBullet::Update() {
    const float step = attackspeed * Tool::deltaTime;
    const Vector3 pos = transform().position();
    const Vector3 fwd = transform().forward();
    Data* d = Data::self;
    // Only the player's layer stops the shot: anything else on the way is flown through.
    RaycastHit hit;
    // The ray covers the whole step before the move, so a fast shot cannot jump over a thin
    // collider between two frames.
    if (d && step > 0.f && Physics::Raycast(pos, fwd, hit, step, d->playerLayerMask)) {
        ShowImpact(pos);
        if (Biont* b = hit.collider ? hit.collider->gameObject().GetComponentInParent<Biont>() : nullptr)
            b->SetReceiveAttack(GetHurt(), Vector3::zero(), false, attacktype, 0.f, HurtEffectType::Normal);
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    transform().SetPosition(pos + fwd * step);
    flown_ += Tool::deltaTime;
    // A lifeTime of 0 or less switches the time limit off.
    if (lifeTime > 0.f && flown_ >= lifeTime) Pool::SetRecycleOrDestroy(&gameObject());
}
