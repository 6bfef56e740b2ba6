/*
 * Exposes the beam's settings to the type registry by name and runs no behaviour of its own.
 */
#include "game/core/LightBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void LightBullet::Register(eng::TypeBuilder<LightBullet>& t) {
    t.field("LineRender", &LightBullet::LineRender)
        .field("isShootThrough", &LightBullet::isShootThrough)
        .field("SartPos", &LightBullet::SartPos)
        .field("EndPos", &LightBullet::EndPos);
}
