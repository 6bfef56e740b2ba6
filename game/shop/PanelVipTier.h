#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

// The common part of the panels that sell one VIP tier: two buy buttons of the same tier in two art
// layouts, shown only while the tier is not owned.
class PanelVipTier : public PanelBase {
public:
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnVIP_YG;
    eng::Ref<eng::GameObject> btnVIP_KS;
    bool beGameSuccessPop = false;

    // The tier sold: 0 gold, 1 diamond, 2 supreme.
    virtual int Tier() const = 0;

    void Awake() override;

    void openPanel(bool gamesuccesspop);
    void ShowDetials();
    virtual void exitPanel();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelVipTier>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
