/*
 * Copies the local rotation, not the world one, so the two parts look alike only while their own
 * parents are turned alike. Equal rotations are left unwritten.
 */
#include "game/player/FollowTankRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void FollowTankRotation::Awake() {
    MyTF = &transform();
}

void FollowTankRotation::Update() {
    Transform* me = MyTF.get();
    Transform* parent = ParentTF.get();
    if (!me || !parent) return;
    if (!(me->localRotation() == parent->localRotation())) me->SetLocalRotation(parent->localRotation());
}

void FollowTankRotation::Register(TypeBuilder<FollowTankRotation>& t) {
    t.field("ParentTF", &FollowTankRotation::ParentTF);
}
