/*
 * Runs an endless yoyo colour tween on the object's image while the component is enabled. Enabling
 * kills any earlier tween first, so two never fight over the colour; disabling resets the image to
 * opaque white.
 */
#include "game/ui/FlashHp.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void FlashHp::Awake() {
    FlashIma = Ref<Image>(gameObject().GetComponent<Image>());
}

void FlashHp::OnEnable() {
    Image* image = FlashIma.get();
    if (!image) return;
    blink_.Kill();
    // The callbacks hold a Ref and test it, since the image may go before the tween does.
    Ref<Image> ref = FlashIma;
    blink_ = Tweens::Color([ref] { return ref ? ref->color : Color::white(); },
                           [ref](Color c) {
                               if (Image* im = ref.get()) im->color = c;
                           },
                           Color(1.f, 1.f, 1.f, 0.f), 0.5f, image)
                 .SetLoops(-1, LoopType::Yoyo);
}

void FlashHp::OnDisable() {
    blink_.Kill();
    if (Image* image = FlashIma.get()) image->color = Color(1.f, 1.f, 1.f, 1.f);
}

void FlashHp::Register(eng::TypeBuilder<FlashHp>& t) {
    t.field("FlashIma", &FlashHp::FlashIma);
}
