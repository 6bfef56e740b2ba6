/*
 * Tells the game panel to disappear when this behaviour is enabled and to appear again when it is
 * disabled, doing nothing while no panel exists.
 */
#include "game/level/TransCameraEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/GamePanel.h"

using namespace eng;

void TransCameraEffect::Register(TypeBuilder<TransCameraEffect>& t) {
    t.field("cameraAnimator", &TransCameraEffect::cameraAnimator);
}

void TransCameraEffect::OnEnable() {
    if (GamePanel::self) GamePanel::self->SetDisAppear();
}

void TransCameraEffect::OnDisable() {
    if (GamePanel::self) GamePanel::self->SetAppear();
}
