#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/garage/GameItemData.h"
#include "game/garage/Role.h"
#include "game/ui/PanelBase.h"

#include <vector>

namespace eng {
class Animator;
class Image;
class Text;
} // namespace eng
class ShowPlanes;
class ShowTanks;

// The chest after every cleared endless wave: shows the chest, opens it by itself, then presents a reward role
// (waves 10 and 20 while it is not owned) or pays four slots: coins, fragments, diamonds and flowers.
class PanelEndLessGetTreasure : public PanelBase {
public:
    static PanelEndLessGetTreasure* self;
    static constexpr const char* panelName = "PanelEndLessGetTreasure";
    // Openings asked for, also without a panel to show.
    static int openCalls;

    struct EndLessRewardSuiPian {
        LogmentItemEnum rewardSuiPianId = LogmentItemEnum::Item_None;
        int endLessWaveBase = 0;
        int endLessWaveAdd = 0;
        int MaxLV = 1;
        int GetSuiPianBase = 1;
    };
    struct EndLessRewardDiamond {
        // Boss-wave ordinal the row pays for; -1 for every boss wave.
        int waveTime = -1;
        int rewardNum = 0;
        // Chance in percent once the first payment is spent.
        int percent = 0;
    };
    static constexpr int kSlots = 4;

    eng::Ref<eng::GameObject> GetTreasureTF, GetRewardTF, GetRoleTF, treasureOpen;
    eng::Ref<eng::Animator> showTreasureAni;
    // The reward role view's claim button.
    eng::Ref<eng::GameObject> btnGetRole;
    float showTreasureTM = 1.f;
    float delayTreasureOpen = 0.3f;
    std::vector<eng::Ref<eng::GameObject>> getRewardAni;
    std::vector<eng::Ref<eng::Text>> rewardNumTX;
    // Slot icons; the flower slot keeps the one it is laid out with.
    std::vector<eng::Ref<eng::Image>> rewardIMG;
    // The reward role view: its showcases and caption (entry 0 for a tank, 1 for a plane).
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlane;
    eng::Ref<eng::Image> RewardRoleIMG;
    std::vector<eng::AssetRef<eng::Sprite>> RewardRoleSPRs;
    float getRewardDelay = 0.3f;
    float showRewardTM = 2.f;
    std::vector<EndLessRewardSuiPian> rewardSuiPians;
    std::vector<EndLessRewardDiamond> rewardDiamonds;
    int openTreasureIndex = 0;
    float showTM = 0.f;
    Role mRole{RoleType::T_Tank, -1};
    // What each slot paid on the last opening.
    std::vector<GameItemData> paid = std::vector<GameItemData>(kSlots);

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }

    // The fragment reward of a wave: the last matching row wins; an amount below 1 pays nothing.
    static GameItemData SuiPianReward(const std::vector<EndLessRewardSuiPian>& rows, int waveNum);
    // A coin amount with the VIP bonus of the three flags.
    static int CoinsWithVip(int n, bool vip1, bool vip2, bool vip3);

    void BtnOpenTreasure();
    bool OpenRewardRole();
    void OpenGetReward();
    void GetRewardRole();
    void ExitPanel();
    int getRewardDiamond();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
