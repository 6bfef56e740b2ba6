/*
 * Both objects are set outright on every enable and disable, so nothing about their earlier state
 * is remembered.
 */
#include "game/player/ShowOrHideEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Biont.h"

using namespace eng;

void ShowOrHideEffect::Awake() {
    MyBiont = GetComponentInParent<Biont>();
}

void ShowOrHideEffect::OnEnable() {
    if (Transform* s = showTF.get()) s->gameObject().SetActive(true);
    if (Transform* h = HideTF.get()) h->gameObject().SetActive(false);
}

// HideTF goes off here as well, so it is inactive after either event and nothing in this class
// switches it back on.
void ShowOrHideEffect::OnDisable() {
    if (Transform* s = showTF.get()) s->gameObject().SetActive(false);
    if (Transform* h = HideTF.get()) h->gameObject().SetActive(false);
}

void ShowOrHideEffect::Register(TypeBuilder<ShowOrHideEffect>& t) {
    t.field("showTF", &ShowOrHideEffect::showTF).field("HideTF", &ShowOrHideEffect::HideTF);
}
