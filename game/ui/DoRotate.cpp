/*
 * Runs a rotation tween for as long as the object is enabled, starting from the angles stored in
 * Awake.
 */
#include "game/ui/DoRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void DoRotate::Awake() {
    ThisTF = &transform();
    InitV3 = transform().localEulerAngles();
}

void DoRotate::OnEnable() {
    Transform* tf = ThisTF.get();
    if (!tf) return;
    TweenHandle h = Tweens::RotateLocal(*tf, RotateV3, time, RotateMode::FastBeyond360);
    // A count of -1 repeats without end, until OnDisable kills the tween.
    if (IsLoop) h.SetLoops(-1, _looptype);
    if (isUnscaled) h.SetUpdate(true);
}

void DoRotate::OnDisable() {
    Transform* tf = ThisTF.get();
    if (!tf) return;
    // The tween must go first, or it could overwrite the restored angles.
    Tweens::Kill(tf);
    tf->SetLocalEulerAngles(InitV3);
}

void DoRotate::Register(eng::TypeBuilder<DoRotate>& t) {
    t.field("RotateV3", &DoRotate::RotateV3)
        .field("time", &DoRotate::time)
        .field("IsLoop", &DoRotate::IsLoop)
        .field("_looptype", &DoRotate::_looptype)
        .field("isUnscaled", &DoRotate::isUnscaled);
}
