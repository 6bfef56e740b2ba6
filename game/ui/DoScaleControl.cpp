/*
 * Plays a list of scale tweens one after another. OnEnable starts step 0, and each tween's
 * completion calls NextScaleAni, which starts the following step until the list ends.
 */
#include "game/ui/DoScaleControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void DoScaleControl::Awake() {
    ThisTF = &transform();
    InitLocalScaleV3 = transform().localScale();
}

void DoScaleControl::OnEnable() {
    scaleAniStep = 0;
    // Starts from the configured initScaleV3, not the scale stored in Awake, so a pulse cut short
    // by hiding leaves no trace.
    if (Transform* tf = ThisTF.get()) tf->SetLocalScale(initScaleV3);
    if (!scaleAniConfig.empty()) SetScaleAni(0);
}

void DoScaleControl::OnDisable() {
    if (Transform* tf = ThisTF.get()) Tweens::Kill(tf);
}

void DoScaleControl::SetScaleAni(int index) {
    Transform* tf = ThisTF.get();
    if (!tf) return;
    // Needed because SetScaleAni is also registered by name and can be called with any index.
    if (index < 0 || index >= static_cast<int>(scaleAniConfig.size())) {
        Log::Error("DoScaleControl: no step ", index, " on ", gameObject().name());
        return;
    }
    const ScaleConfig& c = scaleAniConfig[index];
    TweenHandle h = Tweens::Scale(*tf, c.endScaleV3, c.time)
                        .SetDelay(c.delayTime)
                        .SetEase(c.ease)
                        .OnComplete(BindLive(this, &DoScaleControl::NextScaleAni));
    // An endless loop doesn't complete, so steps after a looping one are not reached.
    if (c.isLoop) h.SetLoops(-1, c._looptype);
    if (c.isUnscaled) h.SetUpdate(true);
}

void DoScaleControl::Register(eng::TypeBuilder<DoScaleControl>& t) {
    t.field("initScaleV3", &DoScaleControl::initScaleV3)
        .field("scaleAniConfig", &DoScaleControl::scaleAniConfig)
        .field("scaleAniStep", &DoScaleControl::scaleAniStep)
        .method("SetScaleAni", &DoScaleControl::SetScaleAni);
}

void DoScaleControl::NextScaleAni() {
    ++scaleAniStep;
    if (scaleAniStep < static_cast<int>(scaleAniConfig.size())) SetScaleAni(scaleAniStep);
}
