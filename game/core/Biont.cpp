/*
 * Supplies the defaults that derived actors fall back on, along with the geometry that other code
 * asks of a target. A hit does nothing until a derived class overrides the long SetReceiveAttack,
 * to which the short form forwards by virtual call. GetDamagePosition works from bodyCenterV3 and
 * the capsule, so the derived class has to keep that centre current.
 */
#include "game/core/Biont.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"

#include <algorithm>

using namespace eng;

std::function<bool(const Vector3&)> Biont::inCameraView;

Vector3 Biont::getbodyCenterV3() {
    return bodyCenterV3;
}

void Biont::SetReceiveAttack(int attack, Vector3 force) {
    SetReceiveAttack(attack, force, false, HurtType::Red, 0.f, HurtEffectType::Normal);
}

void Biont::SetReceiveAttack(int, Vector3, bool, HurtType, float, HurtEffectType) {}

void Biont::SetShadow() {}

int Biont::GetDamage() {
    return 1;
}

Vector3 Biont::GetDamagePosition(Vector3 damagePos) {
    const CapsuleCollider* body = myCapsuleCollider.get();
    if (!body) body = GetCapsuleCollider();
    if (!body) return damagePos;
    const float r = body->radius;
    // The vertical reach is half the height plus the radius: height 2, radius 0.5 and centre y 3
    // hold y within 1.5 to 4.5.
    const float halfY = body->height * 0.5f + r;
    const Vector3& c = bodyCenterV3;
    damagePos.y = Mathf::Clamp(damagePos.y, c.y - halfY, c.y + halfY);
    damagePos.z = Mathf::Clamp(damagePos.z, c.z - r, c.z + r);
    return damagePos;
}

void Biont::SetDisappear() {
    gameObject().SetActive(false);
}

CapsuleCollider* Biont::GetCapsuleCollider() {
    // The first successful lookup is cached in the field; while there is no collider, the search
    // is repeated at each call.
    if (CapsuleCollider* c = myCapsuleCollider.get()) return c;
    CapsuleCollider* c = GetComponent<CapsuleCollider>();
    myCapsuleCollider = c;
    return c;
}

bool Biont::IsInCameraView(const Vector3& pos) {
    if (inCameraView) return inCameraView(pos);
    const Camera* cam = Camera::main();
    if (!cam) return true;
    const Transform& tf = cam->transform();
    const float depth = Vector3::Dot(pos - tf.position(), tf.forward());
    const auto corners = Tool::GetCorners(cam, depth);
    // Either corner may have the smaller z, so the two are ordered first; corners at z 10 and 30
    // accept z from 5 to 35.
    const float left = std::min(corners[0].z, corners[1].z);
    const float right = std::max(corners[0].z, corners[1].z);
    return left - 5.f <= pos.z && pos.z <= right + 5.f;
}

void Biont::SetBeInCamera() {
    if (IsInCameraView(transform().position())) {
        BeInCamera = false;
        if (Data::self) Data::self->bePlayerShieldStartTime = true;
    } else {
        BeInCamera = true;
    }
}

Vector3 Biont::GetShootTarPos() {
    // The first component that hands out a handle ends the search, even if its transform is gone:
    // the result is then zero, not the body centre.
    for (const Biont* b : GetComponents<Biont>())
        if (const Ref<Transform>* aim = b->GetShootTargetPoint()) {
            const Transform* t = aim->get();
            return t ? t->position() : Vector3::zero();
        }
    return bodyCenterV3;
}

void Biont::Register(TypeBuilder<Biont>& t) {
    t.field("myTF", &Biont::myTF)
        .field("maxHp", &Biont::maxHp)
        .field("MyTFHeigh", &Biont::MyTFHeigh)
        .field("myTFWidth", &Biont::myTFWidth)
        .field("curHp", &Biont::curHp)
        .field("isBoss", &Biont::isBoss)
        .field("BeInvincible", &Biont::BeInvincible)
        .field("myCapsuleCollider", &Biont::myCapsuleCollider)
        .field("bodyCenterV3", &Biont::bodyCenterV3)
        .field("shadowTF", &Biont::shadowTF)
        .field("initShadowPosV3", &Biont::initShadowPosV3)
        .method("SetDisappear", &Biont::SetDisappear)
        .method("SetShadow", &Biont::SetShadow);
}
