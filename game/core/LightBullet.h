#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

// A beam drawn as a line between two points; its behaviour was never written, it only carries its settings.
class LightBullet : public eng::Behaviour {
public:
    eng::Ref<eng::LineRenderer> LineRender;
    bool isShootThrough = false;
    eng::Ref<eng::Transform> SartPos;
    eng::Ref<eng::Transform> EndPos;

    static void Register(eng::TypeBuilder<LightBullet>& t);
};
