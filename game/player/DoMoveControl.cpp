/*
 * Moves an object by a local offset from the place stored in Awake, with a tween that lives from
 * enable to disable.
 */
#include "game/player/DoMoveControl.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void DoMoveControl::Awake() {
    ThisTF = &transform();
    InitLocalPositionV3 = transform().localPosition();
}

void DoMoveControl::OnEnable() {
    Transform& t = transform();
    // The tween's goal is the stored place plus the offset, so the object goes back there first;
    // otherwise a second enable would start from wherever the killed tween left it.
    t.SetLocalPosition(InitLocalPositionV3);
    tweener = Tweens::MoveLocal(t, InitLocalPositionV3 + addLocalMoveV3, time).SetEase(Ease::InOutQuad);
    if (isLoop) tweener.SetLoops(-1, _looptype);
    if (isUnscaled) tweener.SetUnscaled(true);
}

void DoMoveControl::OnDisable() {
    Tweens::Kill(&transform());
}

void DoMoveControl::Register(TypeBuilder<DoMoveControl>& t) {
    t.field("addLocalMoveV3", &DoMoveControl::addLocalMoveV3)
        .field("time", &DoMoveControl::time)
        .field("isLoop", &DoMoveControl::isLoop)
        .field("isUnscaled", &DoMoveControl::isUnscaled)
        .field("_looptype", &DoMoveControl::_looptype)
        .field("ease", &DoMoveControl::ease);
}
