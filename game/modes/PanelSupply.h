#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

#include <vector>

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
    std::vector<SupplyRole> supplyRoleList;
    bool beSupplyRepair = false;
    bool beRepairFree = false;
    bool beRepairRoleAni = false;
    int repairCostNum = 0;
    RoleType buyRoleType = RoleType::T_Tank;
    int buyRoleI = 0;
    // Picture shown: tank i, or MaxPlayer + plane j.
    int supplyItemIndex = 0;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }

    // Whether a row based at `waveBaseNum` with rhythm `waveFlag` is offered at `waveNum`.
    static bool OfferedAtWave(int waveNum, int waveBaseNum, int waveFlag);
    // Coins asked for a repair with the tank at ratio t and the plane at ratio p of their full HP.
    static int RepairCost(float t, float p);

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
    void OnDestroy() override;

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    eng::Routine AllowClicks();
    void VideoRepair();
    void ShowDetials();
    void RepairRoles();
};
