/*
 * Scrolls a texture by adding speed times frame time to an offset kept in V2 and writing that to
 * the material each frame. OnEnable reloads the speeds from x and y, so a speed given through
 * setMove lasts only until the next enabling.
 */
#include "game/level/ChangeMaterialOffest.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"

using namespace eng;

void ChangeMaterialOffest::Register(TypeBuilder<ChangeMaterialOffest>& t) {
    t.field("x", &ChangeMaterialOffest::x)
        .field("y", &ChangeMaterialOffest::y)
        .field("isIgnoreTimeScale", &ChangeMaterialOffest::isIgnoreTimeScale);
}

float ChangeMaterialOffest::Wrap(float v) {
    // On a repeating texture a shift by one whole unit looks the same, so 1.02 can become 0.02
    // without a visible jump.
    if (v > 1.f) return v - 1.f;
    if (v < -1.f) return v + 1.f;
    return v;
}

void ChangeMaterialOffest::Awake() {
    thisRenderer = gameObject().GetComponent<Renderer>();
}

void ChangeMaterialOffest::OnEnable() {
    MoveX = x;
    MoveY = y;
    // Starts from the material's present offset, so scrolling resumes where the texture stands.
    if (Renderer* r = thisRenderer.get()) V2 = r->material().mainTextureOffset();
}

void ChangeMaterialOffest::Update() {
    const float dt = isIgnoreTimeScale ? Tool::unscaledDeltaTime : Tool::deltaTime;
    V2 = Vector2(Wrap(V2.x + MoveX * dt), Wrap(V2.y + MoveY * dt));
    if (Renderer* r = thisRenderer.get()) r->material().SetMainTextureOffset(V2);
}

void ChangeMaterialOffest::setMove(float moveX, float moveY) {
    MoveX = moveX;
    MoveY = moveY;
}
