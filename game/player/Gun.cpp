/*
 * Clears the gun animator's isplay flag, or does nothing without a plane or animator.
 */
#include "game/player/Gun.h"

#include "game/player/FollowC.h"

void Gun::setgun() {
    if (FollowC* plane = FollowC::self)
        if (eng::Animator* g = plane->gunani.get()) g->SetBool("isplay", false);
}
