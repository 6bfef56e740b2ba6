#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

// The planes pack: the first five planes for one price. Bought once; the grant is public so the catalogue and
// redeem codes end in the same state as a purchase on the panel.
class PanelGiftRole2WD : public PanelBase {
public:
    static PanelGiftRole2WD* self;
    static constexpr const char* panelName = "PanelGiftRole2WD_30";
    // Openings and grants so far.
    static int openCalls;
    static int buyBackCalls;

    int sdkID = 4;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> costNum_YG;
    eng::Ref<eng::GameObject> uiPriceTX_KS;
    eng::Ref<eng::GameObject> uiBuyTX;
    // Opened inside the win sequence: the game waits while it shows.
    bool beSuccessPop = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool successpop);
    // The pack is bought, or the five planes it holds are all owned (which then marks it bought).
    static bool CheckBuy();
    static void BuyBack();

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftRole2WD>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    bool pauseHeld_ = false;
};
