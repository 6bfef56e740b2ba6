#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/services/CDKeyPanel.h"

class MainMenuInitAni;

// The title screen: its intro, the first-show chain of pop-ups, and Start, which waits for the agreement tick.
class PanelMainMenu : public eng::Behaviour {
public:
    static PanelMainMenu* self;
    static constexpr const char* panelName = "PanelMainMenu";
    static constexpr const char* kAgreementTip = "请阅读并勾选下方的游戏许可服务协议及隐私保护指引，即可进入游戏";
    static inline int openPanelCalls = 0;
    int exitPanelCalls = 0;

    eng::Ref<eng::Transform> startAniTF;
    eng::Ref<eng::Text> ID;
    eng::Ref<eng::Transform> emailNumTF;
    eng::Ref<eng::Text> emailnum;
    eng::Ref<MainMenuInitAni> initAni;
    eng::Ref<eng::Transform> btnLottery;
    eng::Ref<eng::Transform> EditionOneTF;
    eng::Ref<eng::Transform> EditionTwoTF;
    eng::Ref<eng::GameObject> selectUserPratice;
    eng::Ref<eng::GameObject> policyTut;
    // Buttons wired here: Start and exit go through canClick, the agreement and age controls do not.
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnExit;
    eng::Ref<eng::GameObject> btnSelect;
    eng::Ref<eng::GameObject> btnAge;
    eng::Ref<CDKeyPanel> cdKeyPanel;
    eng::Ref<eng::Transform> btn360TF;
    eng::Ref<eng::Transform> btnAniZhi;

    bool checkLogin = false;
    bool canClick = false;
    eng::Vector3 initPos;
    bool checkShowSpeicalGift = false;
    bool beShowStartAni = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void initMainMenu();
    void exitPanel();
    void showEmailNum();

    void BtnStart();
    void BtnExit();
    void BtnSelect();
    void OnClickAge();

    static void Register(eng::TypeBuilder<PanelMainMenu>& t);

private:
    eng::Routine StartAniBlink();
    eng::Routine FirstShowChain();
};
