/*
 * Moves the shield transform in local space, if one is set.
 */
#include "game/player/PlayerShield.h"

void PlayerShield::SetShieldPosition(eng::Vector3 pos) {
    if (eng::Transform* t = shieldTF.get()) t->SetLocalPosition(pos);
}
