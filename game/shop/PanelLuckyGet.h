#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/ui/PanelBase.h"

#include <vector>

class ShowCostBtn;

// The treasure hunt's result panel: draws and pays a kind's rewards at once, reveals them slot by slot and offers
// the same draw again.
class PanelLuckyGet : public PanelBase {
public:
    static PanelLuckyGet* self;
    static constexpr const char* panelName = "PanelLuckyGet";
    static constexpr float kRevealStep = 0.3f;
    static constexpr float kAgainDelay = 0.2f;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnFindAgain;
    eng::Ref<ShowCostBtn> btnAgain;
    eng::Ref<eng::GameObject> btnBackTF;
    eng::Ref<eng::GameObject> btnAgainTF;
    eng::Ref<eng::Text> againCostWord;
    eng::Ref<eng::GameObject> particle_reward;
    eng::Ref<eng::Text> limitNum;
    std::vector<eng::Ref<eng::GameObject>> rewardItems;
    std::vector<eng::Ref<eng::Image>> rewardItemImg;
    std::vector<eng::Ref<eng::Text>> rewardItemNum;

    int luckGetIndex = 0;
    int luckGetNums = 0;
    Constant::T_IitemType costtype = Constant::T_IitemType::Coins;
    int costNum = 0;
    bool beGetNomalRewardData = false;
    // What each shown slot holds after the last draw, in slot order.
    struct SlotReward {
        Constant::T_IitemType kind = Constant::T_IitemType::Coins;
        int count = 0;
    };
    std::vector<SlotReward> lastRewards;
    // The slot that took the fixed reward in the last special draw, -1 for none.
    int lastFixedSlot = -1;

    static void OpenPanel(int kind);
    static bool bePanelActive();
    void openPanel(int kind);
    void getTreasureReward(int count);
    void BtnAgain();
    void StartLucky();
    void BtnBack() override;
    void updateLimitNum();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelLuckyGet>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void FillSlot(int slot, Constant::T_IitemType kind, int count);
    eng::Routine Reveal(int slot, float delay, bool last);
    eng::Routine ScaleTo(eng::Transform* t, float to, float seconds);
};
