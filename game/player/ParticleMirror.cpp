/*
 * Compares the hero's facing with the facing last applied here and rewrites the local pose when
 * the two differ. The poses come from registered fields, and isLookRight remembers which one is in
 * use, so frames without a turn cost no transform writes.
 */
#include "game/player/ParticleMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/Player.h"

using namespace eng;

void ParticleMirror::OnEnable() {
    // Enabling counts as facing right, so a hero who already faces left gets the left pose in the
    // next Update.
    isLookRight = true;
}

void ParticleMirror::Update() {
    Player* hero = Player::self;
    if (!hero) return;
    // Both branches need a mismatch, and each sets isLookRight to match, so a turn is applied
    // once.
    if (hero->isLookRight && !isLookRight) {
        transform().SetLocalPosition(origanlPt);
        transform().SetLocalEulerAngles(origanlAngle);
        isLookRight = true;
    } else if (!hero->isLookRight && isLookRight) {
        transform().SetLocalPosition(leftPt);
        transform().SetLocalEulerAngles(leftAngle);
        isLookRight = false;
    }
}

void ParticleMirror::Register(TypeBuilder<ParticleMirror>& t) {
    t.field("origanlPt", &ParticleMirror::origanlPt)
        .field("origanlAngle", &ParticleMirror::origanlAngle)
        .field("leftPt", &ParticleMirror::leftPt)
        .field("leftAngle", &ParticleMirror::leftAngle);
}
