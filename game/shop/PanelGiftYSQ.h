#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/PanelBase.h"

#include <vector>

// The red-packet pack. Paid, it sells coins, diamonds and debris (pay point 15); free, it hands out its reward
// list doubled for one rewarded video, once per player. The items pop in one after another before the buttons
// appear.
class PanelGiftYSQ : public PanelBase {
public:
    static PanelGiftYSQ* self;
    static constexpr const char* panelName = "PanelGifYSQ_20";
    static int buyBackCalls;
    // Openings so far, by their paid flag.
    static std::vector<bool> openCalls;

    std::vector<GameItem> freeGetData;
    std::vector<GameItem> paymentData;
    int sdkID = 15;
    eng::Ref<eng::GameObject> priceNum;
    eng::Ref<eng::GameObject> priceNum_KS;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy;
    eng::Ref<eng::GameObject> btnGet;
    eng::Ref<eng::GameObject> itemsParentTF;
    std::vector<eng::Ref<eng::GameObject>> itemsTF;
    std::vector<eng::Ref<eng::GameObject>> itemImgs;
    std::vector<eng::Ref<eng::GameObject>> itemNums;
    std::vector<eng::Ref<eng::GameObject>> itemPartical;
    bool beBuy = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool beBuy);
    // The paid grant. It has no bought check: each call grants again.
    static void BuyBack();

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftYSQ>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    const std::vector<GameItem>& List() const { return beBuy ? paymentData : freeGetData; }
    void ShowDetails();
    void TakeFree();
    static void FreeTaken(bool doubledTip);
    eng::Routine Intro();
    eng::Routine Pop(size_t slot, float delay);
};
