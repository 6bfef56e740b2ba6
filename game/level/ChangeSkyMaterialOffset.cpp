/*
 * Scrolls the sky texture, choosing the sideways speed from the sign of the level camera's last z
 * motion. It shares its wrapping with ChangeMaterialOffest, so a change to Wrap affects both.
 */
#include "game/level/ChangeSkyMaterialOffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChangeMaterialOffest.h"

using namespace eng;

void ChangeSkyMaterialOffset::Register(TypeBuilder<ChangeSkyMaterialOffset>& t) {
    t.field("y", &ChangeSkyMaterialOffset::y)
        .field("x1", &ChangeSkyMaterialOffset::x1)
        .field("x2", &ChangeSkyMaterialOffset::x2)
        .field("x3", &ChangeSkyMaterialOffset::x3)
        .field("isIgnoreTimeScale", &ChangeSkyMaterialOffset::isIgnoreTimeScale);
}

void ChangeSkyMaterialOffset::Awake() {
    thisRenderer = gameObject().GetComponent<Renderer>();
}

void ChangeSkyMaterialOffset::OnEnable() {
    MoveY = y;
    if (Renderer* r = thisRenderer.get()) V2 = r->material().mainTextureOffset();
}

void ChangeSkyMaterialOffset::Update() {
    if (const CameraMgr* cam = CameraMgr::self) {
        // curMoveV3 is zero while the camera is locked at a door, so the sky then scrolls at the
        // still speed x1 even if the tank moves.
        const float dz = cam->curMoveV3.z;
        // A motion that is not a number keeps the last speed.
        if (dz > 0.f)
            curMoveX = x2;
        else if (dz == 0.f)
            curMoveX = x1;
        else if (dz < 0.f)
            curMoveX = x3;
    } else {
        // With no level camera the sky scrolls as it does for a still one.
        curMoveX = x1;
    }
    MoveX = curMoveX;
    // The unscaled time keeps the sky moving at its own pace when game time is slowed or stopped.
    const float dt = isIgnoreTimeScale ? Tool::unscaledDeltaTime : Tool::deltaTime;
    V2 = Vector2(ChangeMaterialOffest::Wrap(V2.x + MoveX * dt), ChangeMaterialOffest::Wrap(V2.y + MoveY * dt));
    if (Renderer* r = thisRenderer.get()) r->material().SetMainTextureOffset(V2);
}
