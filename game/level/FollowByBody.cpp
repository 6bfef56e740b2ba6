/*
 * Copies the local position of BodyTF to this object in each Update, so the two coincide in the
 * world only if their parents' transforms match.
 */
#include "game/level/FollowByBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void FollowByBody::Register(TypeBuilder<FollowByBody>& t) {
    t.field("BodyTF", &FollowByBody::BodyTF);
}

void FollowByBody::Awake() {
    MyTF = &transform();
}

void FollowByBody::Update() {
    Transform* me = MyTF.get();
    const Transform* body = BodyTF.get();
    if (me && body && me->localPosition() != body->localPosition()) me->SetLocalPosition(body->localPosition());
}
