#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Image;
class Text;
} // namespace eng
class ShowCostBtn;

// The endless supply panel: a full repair of the tank and plane (free once, else for coins or a video), or the
// purchase of a role not owned yet, offered on a wave rhythm. Pauses the game while open.
class PanelSupply : public PanelBase {
public:
    static PanelSupply* self;
    static constexpr const char* panelName = "PanelEndLessSupply";
    static bool BeHasRepairFree;

    struct SupplyRole {
        // The role's item id.
        int itemEnum = 0;
        int waveBaseNum = 0;
        int waveFlag = 0;
    };

    bool BeChangeBuyRole = false;
    eng::Ref<eng::GameObject> ShowRepairWord, ShowBuyWord, BtnRepairTF, BtnBuyTF;
    eng::Ref<eng::GameObject> btnRepair, btnBuy, btnGet, btnBack, btnFreeVideo;
    eng::Ref<eng::Image> ShowSupplyItem;
    // Vehicle pictures: tank i at i, plane j at MaxPlayer + j.
    std::vector<eng::AssetRef<eng::Sprite>> SupplyItemIMGs;
    // Light effects behind the picture (4 used) and the tip lines about the chest's reward roles (3 used).
    std::vector<eng::Ref<eng::GameObject>> roleLightAni, RewardTipWords;
    std::vector<eng::Ref<eng::Text>> RepairTX, BuyTX;
    eng::Ref<eng::Animator> repairRoleAni;
    eng::Ref<ShowCostBtn> btnBuyCost;
    std::vector<SupplyRole> supplyRoleList;
    bool beSupplyRepair = false;
    bool beRepairFree = false;
    bool beRepairRoleAni = false;
    int repairCostNum = 0;
    RoleType buyRoleType = RoleType::T_Tank;
    int buyRoleI = 0;
    // Picture shown: tank i, or MaxPlayer + plane j.
    int supplyItemIndex = 0;
    // The light entry and tip line shown last, -1 for none.
    int shownLight = -1;
    int shownTip = -1;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }

    // Whether a row based at `waveBaseNum` with rhythm `waveFlag` is offered at `waveNum`.
    static bool OfferedAtWave(int waveNum, int waveBaseNum, int waveFlag);
    // Coins asked for a repair with the tank at ratio t and the plane at ratio p of their full HP.
    static int RepairCost(float t, float p);
    // The light entry behind a picture index.
    static int LightFor(int pictureIndex);
    // The tip line about the chest's next reward role at a wave.
    static int TipFor(int waveNum, bool plane1Owned, bool tank4Owned);

    bool CheckRepairRole() const;
    bool CheckBuyRole();
    void openPanel();
    void BtnRepair();
    void BtnBuy();
    void BtnBack() override;
    // Repair for a rewarded video.
    void OnClickToFreeVideoToRepair();
    // Seconds after opening before the panel takes clicks.
    static constexpr float kOpenDelay = 0.8f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    eng::Routine AllowClicks();
    void VideoRepair();
    void ShowDetials();
    void RepairRoles();
    // The repair both paths share: full HP, the HP bars rebuilt, then the repair animation before closing.
    void DoRepair();
    void FinishRepair();
    void ChangeToBoughtRole();
    void PointFinger(bool show);
};
