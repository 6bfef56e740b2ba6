#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The camera effect of the combined form: when enabled, only the effect of the form in use is switched on.
class SetHTCameraAni : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> aniCameraEffect;

    void OnEnable() override;
    void Hide();

    static void Register(eng::TypeBuilder<SetHTCameraAni>& t);
};
