#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light's settings; nothing is lit. In content the type is "lightType", as "type" names the component.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
    LightShadows shadows = LightShadows::None;
    LayerMask cullingMask{-1};

    static void Register(TypeBuilder<Light>& t);
};

} // namespace eng
