/*
 * OnEnable fires the spawns that have no delay and arms a countdown for the rest, which Update
 * runs down and fires once each. Fire settles the position in a fixed order: start point, optional
 * drop to the ground, then the local offset. It then takes each prefab of the entry from the
 * shared pool and may overwrite its rotation.
 */
#include "game/player/ShowSkillEffect.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

using namespace eng;

void ShowSkillEffect::Awake() {
    thisTF = &transform();
    biont = GetComponentInParent<Biont>();
}

void ShowSkillEffect::OnEnable() {
    for (size_t i = 0; i < spawns.size(); ++i) {
        // Drops whatever countdown an earlier showing left unfinished, so each showing starts
        // afresh.
        spawns[i].curDelayTime = 0.f;
        if (spawns[i].delayTime > 0.f)
            spawns[i].curDelayTime = spawns[i].delayTime;
        else
            Fire(spawns[i]);
    }
}

void ShowSkillEffect::Update() {
    for (size_t i = 0; i < spawns.size(); ++i) {
        // Zero or less means nothing is pending, which also keeps a spawn that has fired from
        // firing again.
        if (spawns[i].curDelayTime <= 0.f) continue;
        spawns[i].curDelayTime -= Tool::deltaTime;
        if (spawns[i].curDelayTime <= 0.f) Fire(spawns[i]);
    }
}

// For an actor other than the hero the target is the hero. The hero's own skills aim at a camera
// corner on the side given by isLookRight, or at the hero's position when there is no camera
// manager. Without a hero, this object's position is used.
Vector3 ShowSkillEffect::TargetPoint() const {
    Player* hero = Player::self;
    const Biont* actor = biont.get();
    if (actor != hero || !hero) return hero ? hero->transform().position() : transform().position();
    if (CameraMgr* cam = CameraMgr::self) {
        const auto corners = cam->getCornersPos();
        return hero->isLookRight ? corners[2] : corners[3];
    }
    return hero->transform().position();
}

void ShowSkillEffect::Fire(const Spawn& s) {
    Data* d = Data::self;
    Pool* pool = d ? d->objectPool.get() : nullptr;
    if (!pool) return;
    const Biont* actor = biont.get();
    const Transform& actorTF = actor ? actor->transform() : transform();
    Vector3 p;
    if (s.startPoint == CreatPoint::Target)
        p = TargetPoint();
    else
        p = (s.IsFollowBodyTF && s.BodyTF) ? s.BodyTF->position() : actorTF.position();
    // Only ground within 100 units below is found; on a miss the point stays at its original
    // height.
    if (s.isOnGround) {
        RaycastHit hit;
        if (Physics::Raycast(p, Vector3::down(), hit, 100.f, d->sceneLayerMask)) p = hit.point;
    }
    // Added after the ground drop so that a height offset survives it. The offset follows the
    // actor's axes and grows with this object's X scale: (0, 1, 0) at scale 2 lifts the effect by
    // 2.
    p += actorTF.TransformDirection(s.addPointLocalV3 * transform().lossyScale().x);
    const Quaternion rot = s.isChangeRotate ? actorTF.rotation() : Quaternion::identity();
    const std::vector<PrefabRef> objs = s.Objs;
    for (const PrefabRef& obj : objs) {
        if (!obj) continue;
        GameObject* go = pool->SetSpawn(obj, p, rot);
        if (!go || !s.beSetRotate) continue;
        const Vector3 v = s.setRotateVolatility;
        // Replaces the spawn rotation completely. With setRotate.x at 90 and a volatility of 10, X
        // lands between 80 and 100, drawn anew for each object.
        go->transform().SetEulerAngles(
            s.setRotate + Vector3(Random::Range(-v.x, v.x), Random::Range(-v.y, v.y), Random::Range(-v.z, v.z)));
    }
}

void ShowSkillEffect::Register(TypeBuilder<ShowSkillEffect>& t) {
    t.field("spawns", &ShowSkillEffect::spawns);
}
