/*
 * Shows one praise picture at a time, using beShowAni as the gate. A request sets the flag and
 * activates the object, and Update clears it and hides the object once the animation has played
 * through, which lets the next request in.
 */
#include "game/ui/HitAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void HitAni::showHitAni(HitAniType type) {
    if (beShowAni) return;
    const auto index = static_cast<size_t>(type);
    // An index past the end of the list keeps the previous picture.
    if (Image* img = aniImg.get(); img && index < aniImgs.size()) img->sprite = aniImgs[index];
    beShowAni = true;
    gameObject().SetActive(true);
}

void HitAni::Update() {
    Animator* animator = myAnimator.get();
    if (!animator) return;
    curAnimatorStateInfo = animator->GetCurrentAnimatorStateInfo(0);
    if (curAnimatorStateInfo.normalizedTime >= 1.f) {
        beShowAni = false;
        gameObject().SetActive(false);
    }
}

void HitAni::Register(eng::TypeBuilder<HitAni>& t) {
    t.field("ani", &HitAni::ani)
        .field("myAnimator", &HitAni::myAnimator)
        .field("aniImg", &HitAni::aniImg)
        .field("aniImgs", &HitAni::aniImgs);
}
