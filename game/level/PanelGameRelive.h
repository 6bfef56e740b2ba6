#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

namespace eng {
class Text;
}
class ShowTanks;
class ShowPlanes;

// The revive offer after the tank or the plane was destroyed, in every mode. It pauses the game while shown and
// offers the destroyed vehicle's revive for the full-repair price, free during the death tutorial, or for a
// rewarded video, and its level-up. With both vehicles down it stays until both are revived or the player
// declines; declining goes on to the mode's defeat.
class PanelGameRelive : public PanelBase {
public:
    static constexpr const char* panelName = "PanelGameRelive";
    // The video placement and reward kind of a chapter revive.
    static constexpr int kVideoSite = -12;
    static constexpr int kVideoType = 9;
    // Coin packs of the money prompt: the big one when the server switches it on.
    static constexpr int kCoinPack = 11;
    static constexpr int kBigCoinPack = 18;
    static constexpr const char* kVideoReviveTip = "您观看了视频，免费修复成功！";
    static constexpr const char* kVideoTimesFormat = "今日还可免费{0}次";

    static PanelGameRelive* self;
    // Calls of OpenPanel, the death hooks' requests included.
    static int openCalls;

    eng::Ref<eng::Text> reliveWordTX;
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlanes;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> RepairTF;
    eng::Ref<eng::GameObject> freeRepairTF;
    eng::Ref<eng::GameObject> btnFreeVideo;
    eng::Ref<eng::Text> freeVideoTime;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    Constant::T_IitemType costType = Constant::T_IitemType::Coins;
    int costNum = 0;
    bool beTankDead = false;
    bool bePlaneDead = false;
    bool beFreeRepair = false;

    // Finds the panel once, then marks who is down and shows or refreshes the offer. Safe to call every frame.
    static void OpenPanel();
    static bool bePanelActive();

    void openPanel();
    void showDetials();
    void exitPanel();
    void BtnRelive();
    void BtnUpdate();
    void OnClickToShowVideo();
    void BtnBack() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelGameRelive>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    // Revives the offered vehicle; the price is taken and reported only when `charge` is set.
    void RoleRelive(bool charge);
    void SetPaused(bool paused);
    bool holdsPause_ = false;
    // The price row was found when the offer was last drawn.
    bool hasPrice_ = false;
};
