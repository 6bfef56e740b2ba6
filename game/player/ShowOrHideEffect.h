#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

class Biont;

// Ties two objects to its own visibility: shown, it shows one and hides the other; hidden, it hides both.
class ShowOrHideEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> showTF;
    eng::Ref<eng::Transform> HideTF;
    eng::Ref<Biont> MyBiont;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(eng::TypeBuilder<ShowOrHideEffect>& t);
};
