#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

#include <vector>

// A hit flash: shows red objects, or tints their last material red, for a short time.
class SetTurnRed : public eng::Behaviour {
public:
    bool beMestailColor = false;
    float stillTM = 0.2f;
    std::vector<eng::Ref<eng::GameObject>> redColorObjs;
    eng::Color oldcol{1.f, 1.f, 1.f, 0.f};
    float curTM = 0.f;

    void OnEnable() override;
    void Update() override;
    void SetInit();
    void TurnRed();
    static void Register(eng::TypeBuilder<SetTurnRed>& t);
};
