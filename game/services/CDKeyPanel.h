#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"

// The gift-code entry of the title screen. While shown it holds the top of the back-key stack; the code goes to
// the server bridge, which closes this panel.
class CDKeyPanel : public eng::Behaviour {
public:
    eng::Ref<eng::InputField> cdkeyInput;
    eng::Ref<eng::GameObject> btnOK;
    eng::Ref<eng::GameObject> btnClose;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The confirm button.
    void getCdKeyBack();
    // The close button; also called by the server bridge.
    void closePanel();

    static void Register(eng::TypeBuilder<CDKeyPanel>& t);
};
