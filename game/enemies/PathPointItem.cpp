/*
 * Binds each PathPointItem field to a text key, so that the settings of a path node can be reached
 * by name.
 */
#include "game/enemies/PathPointItem.h"

#include "engine/core/TypeBuilder.h"

void PathPointItem::Register(eng::TypeBuilder<PathPointItem>& t) {
    using P = PathPointItem;
    // The keys are separate strings, so renaming a member leaves its key as it was.
    t.field("stopTimeT", &P::stopTimeT)
        .field("StopTime", &P::StopTime)
        .field("BeChangeSpeed", &P::BeChangeSpeed)
        .field("Speed", &P::Speed)
        .field("BeASpeed", &P::BeASpeed)
        .field("ASpeed", &P::ASpeed)
        .field("ASpeedTime", &P::ASpeedTime)
        .field("BeChangeAni", &P::BeChangeAni)
        .field("changeAnimaType", &P::changeAnimaType)
        .field("animaTime", &P::animaTime)
        .field("BeSpecialDialogAni", &P::BeSpecialDialogAni)
        .field("BeTracker", &P::BeTracker)
        .field("pathTracker", &P::pathTracker);
}
