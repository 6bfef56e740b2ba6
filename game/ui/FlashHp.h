#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

// Blinks the image of its object while shown: its alpha swings to 0 and back every half second.
class FlashHp : public eng::Behaviour {
public:
    eng::Ref<eng::Image> FlashIma;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<FlashHp>& t);

private:
    eng::TweenHandle blink_;
};
