#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The start notice: the health advice first, after 2 s the publication number and the start button. The title
// screen opens it first and waits until it is gone.
class PanelBanHao : public PanelBase {
public:
    static PanelBanHao* self;
    static constexpr const char* panelName = "PanelBanHao";
    static constexpr float kRevealDelay = 2.f;

    eng::Ref<eng::GameObject> ZG;
    eng::Ref<eng::GameObject> BH;
    eng::Ref<eng::GameObject> btnStart;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    // The start button.
    void BtnStart();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelBanHao>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
