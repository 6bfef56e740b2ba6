#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

// The about page inside the options panel; it takes the back key with its own stack entry while shown.
class PanelGameAbout : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> optionTF;
    eng::Ref<eng::Text> aboutText;

    void openPanel();
    void exitPanel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<PanelGameAbout>& t);
};
