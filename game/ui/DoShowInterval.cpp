/*
 * Two routines hand over to each other to blink aniObj without end: each sets the visibility,
 * waits through Delay, flips it and starts the other. Enabling the component enters the cycle at
 * the shown phase.
 */
#include "game/ui/DoShowInterval.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"

using namespace eng;

void DoShowInterval::OnEnable() {
    SetShown(true);
    StartRoutine(ShowRoutine());
}

void DoShowInterval::SetShown(bool show) {
    if (GameObject* go = aniObj.get()) go->SetActive(show);
}

Routine DoShowInterval::Delay(float seconds) {
    // Without a Data instance the wait falls back to the engine's plain WaitSeconds, so the blink
    // still runs.
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

Routine DoShowInterval::ShowRoutine() {
    SetShown(true);
    co_await Delay(showTime);
    SetShown(false);
    StartRoutine(IntervalRoutine());
}

Routine DoShowInterval::IntervalRoutine() {
    SetShown(false);
    co_await Delay(intervalTime);
    SetShown(true);
    StartRoutine(ShowRoutine());
}

void DoShowInterval::Register(eng::TypeBuilder<DoShowInterval>& t) {
    t.field("aniObj", &DoShowInterval::aniObj)
        .field("showTime", &DoShowInterval::showTime)
        .field("intervalTime", &DoShowInterval::intervalTime);
}
