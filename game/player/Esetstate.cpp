/*
 * Forces a living plane back to Stand outside the fly section, skipping state ranks.
 */
#include "game/player/Esetstate.h"

#include "game/core/Data.h"
#include "game/player/FollowC.h"

void Esetstate::setstate() {
    FollowC* plane = FollowC::self;
    if (plane && !(Data::self && Data::self->beFlyModel)) plane->EtoSetState(FollowC::StateEnum::Stand);
}
