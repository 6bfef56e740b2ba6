/*
 * Moves an object by a local offset with a tween that is built on enable and killed on disable.
 * Awake stores the resting place once, so each enable starts there and not where the last run was
 * cut off. If both stop times are set, a routine pauses and resumes that same tween in turn.
 */
#include "game/player/DoMove.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"

using namespace eng;

namespace {
Routine PauseAwareWait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}
} // namespace

void DoMove::Awake() {
    ThisTF = &transform();
    InitLocalPositionV3 = transform().localPosition();
}

void DoMove::OnEnable() {
    Transform& t = transform();
    t.SetLocalPosition(InitLocalPositionV3);
    tweener = Tweens::MoveLocal(t, InitLocalPositionV3 + addLocalMoveV3, time).SetEase(Ease::InOutQuad);
    if (isLoop) tweener.SetLoops(-1, _looptype);
    if (isUnscaled) tweener.SetUnscaled(true);
    // With stilltime 2 and loopdelaytime 1 the object moves for 2 seconds, rests for 1, and so on.
    if (loopdelaytime != 0.f && stilltime != 0.f) StartRoutine(StopCycle());
}

Routine DoMove::StopCycle() {
    while (stilltime > 0.f) {
        co_await PauseAwareWait(stilltime);
        tweener.Pause();
        co_await PauseAwareWait(loopdelaytime);
        tweener.Play();
    }
}

void DoMove::OnDisable() {
    Tweens::Kill(&transform());
}

void DoMove::Register(TypeBuilder<DoMove>& t) {
    t.field("addLocalMoveV3", &DoMove::addLocalMoveV3)
        .field("time", &DoMove::time)
        .field("isLoop", &DoMove::isLoop)
        .field("isUnscaled", &DoMove::isUnscaled)
        .field("_looptype", &DoMove::_looptype)
        .field("loopdelaytime", &DoMove::loopdelaytime)
        .field("stilltime", &DoMove::stilltime);
}
