#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/ui/PanelBase.h"

class GoalPush;

// The PK entry screen: the suggested tank with its unlock, level-up and repair buttons, the rank button and the
// start. The start checks the network, gives the one-time full repair before the first PK, sends a broken or badly
// damaged tank to repair and otherwise opens the rival matching.
class PanelBattlePKGoal : public PanelBase {
public:
    static constexpr const char* panelName = "PanelEndPKGotready";
    static PanelBattlePKGoal* self;

    eng::Ref<GoalPush> goalPush;
    eng::Ref<eng::RectTransform> goalPushTF;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnRank;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> btnRepair;
    // Opens the nickname prompt; the name is what the rank list and the rival card show.
    eng::Ref<eng::GameObject> btnNickName;
    eng::Ref<eng::RectTransform> btnStartTF;
    eng::Ref<eng::RectTransform> btnRankTF;
    eng::Ref<eng::RectTransform> btnBackTF;
    // The rank button's anchored position at wake-up.
    eng::Vector3 initRankPos;

    bool beInitAni = false;
    int initAniIndex = 0;
    float curAppearTime = 0.f;
    // Seconds after opening at which the role widget, the rank button and the start button appear.
    float appearRoleTM = 0.1f;
    float appearRankTM = 0.25f;
    float appearStartTM = 0.4f;
    bool beAppearRole = false;
    bool beAppearRank = false;
    bool beAppearStart = false;
    // Mirror of the saved "beRewardMaxHp".
    bool beRewardMaxHp = false;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();
    // Both flags are ignored: the PK start always checks the tank.
    void BtnStart(bool showRepairTank, bool showRepairPlane);
    void BtnRank();
    void BtnBack() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelBattlePKGoal>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void showLevelGoal();
    void AppearRole();
    void AppearRank();
    void AppearStart();
};
