#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"
#include "game/ui/SpriteNumber.h"

#include <functional>
#include <string>
#include <vector>

// The gold and diamond VIP tiers side by side, and the one grant of every tier (gold 0, diamond 1, supreme 2).
class PanelVip : public PanelBase {
public:
    static constexpr const char* panelName = "PanelVip";
    static constexpr int kTiers = 3;
    static PanelVip* self;
    // The latest grants of this run by tier index, oldest first.
    static constexpr size_t kKeptGrants = 32;
    static std::vector<int> grants;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnHVip1;
    eng::Ref<eng::GameObject> btnHVip2;
    eng::Ref<eng::GameObject> hVip1Already;
    eng::Ref<eng::GameObject> hVip2Already;
    eng::Ref<SpriteNumber> vip1AllCostNum;
    eng::Ref<SpriteNumber> vip2AllCostNum;
    bool beGameSuccessPop = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // With gamesuccesspop the panel was opened by a level win: it pauses the game until it closes.
    static void OpenPanel(bool gamesuccesspop);
    // Grants tier `index`: its role when not owned, its diamonds, its flag; saves. Any other index only
    // redraws an open shop.
    static void BuyVip(int index);

    // The tier's pay point (25, 26, 27), word, and whether it is owned; 0, "" and false outside the tiers.
    static int TierPayPoint(int tier);
    static std::string TierWord(int tier);
    static bool TierOwned(int tier);
    // Charges the tier's pay point unless the tier is owned; on success grants it, records the charge and runs
    // `after`.
    static void BuyTier(int tier, std::function<void()> after);
    // The rest of a level win after its offer: the chapter-end dialogue, else the level-clear screen.
    static void GoOnWithTheWin();

    void openPanel(bool gamesuccesspop);
    void ShowDetials();
    void exitPanel();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelVip>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void Buy(int tier);
};
