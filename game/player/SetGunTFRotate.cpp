/*
 * Looks up the parent chain for a Biont once, in Awake, and keeps the reference.
 */
#include "game/player/SetGunTFRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Biont.h"

using namespace eng;

void SetGunTFRotate::Awake() {
    myBiont = GetComponentInParent<Biont>();
}

void SetGunTFRotate::Register(TypeBuilder<SetGunTFRotate>&) {}
