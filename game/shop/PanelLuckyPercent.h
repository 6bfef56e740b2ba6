/*
 * Declares a panel opened through static calls, with two content objects of which the kind passed
 * to OpenPanel selects at most one.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The odds page of one treasure kind.
class PanelLuckyPercent : public PanelBase {
public:
    static PanelLuckyPercent* self;
    // The lookup key given to FindPanel; it differs from the class name, so keep it equal to the
    // panel object's name.
    static constexpr const char* panelName = "PanelGameGaiLv";

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> nomal;
    eng::Ref<eng::GameObject> special;

    static void OpenPanel(int kind);
    static bool bePanelActive();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelLuckyPercent>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
