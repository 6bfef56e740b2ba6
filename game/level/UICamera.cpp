/*
 * Publishes the garage camera through self, from Awake until OnDestroy, and leaves the corner
 * calculation to Tool; a camera assigned beforehand wins over the one on the same object.
 */
#include "game/level/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"

UICamera* UICamera::self = nullptr;

void UICamera::Awake() {
    self = this;
    if (!thisCamera) thisCamera = gameObject().GetComponent<eng::Camera>();
}

void UICamera::OnDestroy() {
    if (self == this) self = nullptr;
}

std::array<eng::Vector3, 4> UICamera::GetCorners(float distance) {
    return Tool::GetCorners(thisCamera.get(), distance);
}

void UICamera::Register(eng::TypeBuilder<UICamera>& t) {
    t.field("thisCamera", &UICamera::thisCamera);
}
