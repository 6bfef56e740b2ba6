#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

class GiftScrollView;

// The shop: one panel with a coin, a diamond and a gift-pack tab. It starts on the coin tab each time it is
// opened and keeps a back-key action while it is shown.
class PanelGameShop : public eng::Behaviour {
public:
    static constexpr const char* panelName = "Shop";
    static constexpr int kCoinTab = 0;
    static constexpr int kDiamondTab = 1;
    static constexpr int kGiftTab = 2;
    static PanelGameShop* self;

    // The tab views and the plain and highlighted titles, in tab order.
    std::vector<eng::Ref<eng::GameObject>> shopItemScrollView;
    std::vector<eng::Ref<eng::GameObject>> btnTitleList;
    std::vector<eng::Ref<eng::GameObject>> btnTitleListSelect;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<GiftScrollView> giftScrollView;
    int shopIndex = 0;
    // Redraws of the gift tab asked for so far (by grants and unlocks).
    int showGiftScrollViewCalls = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelGameShop() override;

    static bool bePanelActive();
    // Shows the shop on the coin tab.
    static void OpenPanel();
    // Switches the shown shop to a tab; an index outside the tabs shows none highlighted.
    static void ShowViewIndex(int index);
    // Redraws the gift tab when it is the tab shown.
    void ShowGiftScrollView();
    void BtnShopItem(int index);
    void BtnBack();

    static void Register(eng::TypeBuilder<PanelGameShop>& t);

private:
    void ShowView(int index);
    void OnClick(eng::GameObject* go);
    bool backPushed_ = false;
    bool hasControl_ = false;
};
