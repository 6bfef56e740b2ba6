#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <vector>

// The day's PK rank list with the player slotted in by points, the reward table by place and the claim of
// yesterday's reward.
class PanelBattleRank : public PanelBase {
public:
    static constexpr const char* panelName = "PanelBattleRank";
    // Places above this are not shown as a place.
    static constexpr int kShownPlaces = 20;

    struct RankItem {
        eng::Ref<eng::GameObject> rankItem;
        eng::Ref<eng::Text> num, numRank, name, championshipPoints;
    };
    struct RankReward {
        eng::Ref<eng::GameObject> rewardItem;
        eng::Ref<eng::Text> numRange, reward;
        eng::Ref<eng::Image> rewardImg;
    };

    static PanelBattleRank* self;
    // Openings asked for, also without a panel to show.
    static int openCalls;

    eng::Ref<eng::Transform> rankContent;
    eng::Ref<eng::GameObject> btnBack, btnReward, noReward;
    RankItem playerItem;
    std::vector<RankItem> rankLists;
    std::vector<RankReward> rankRewards;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }

    void openPanel();
    void ShowBattleRank();
    void ShowBattleRankReward();
    void BtnReward();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelBattleRank>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
