#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The flat HP bar of the duel: a fill, a percentage and a back bar that falls 5 HP a frame toward the
// current HP and jumps up at once when it rises.
class LabelHp : public eng::Behaviour {
public:
    eng::Ref<eng::Image> hpImg;
    eng::Ref<eng::Text> hpNum;
    eng::Ref<eng::Image> hpBackImg;
    // -1 until the first ShowHp after the bar was shown.
    float lastHp = -1.f;
    float maxHp = 0.f;
    float curHp = 0.f;

    void OnEnable() override;
    void Update() override;

    void ShowHp(float curHp, float maxHp);

    static void Register(eng::TypeBuilder<LabelHp>& t);
};
