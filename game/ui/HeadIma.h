#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <vector>

// The tank's portrait on the HUD with its HP and rage gauges, kept up every frame.
class HeadIma : public eng::Behaviour {
public:
    eng::Ref<eng::Image> headIma;
    eng::Ref<eng::Image> curHpIma;
    eng::Ref<eng::Image> curAngleIma;
    std::vector<eng::AssetRef<eng::Sprite>> headSprite;
    float tempFillAmount = 0.f;

    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<HeadIma>& t);
};
