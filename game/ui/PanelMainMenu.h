#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

class CDKeyPanel;
class MainMenuInitAni;

// The title screen: its intro, the first-show chain of pop-ups, and Start, which waits for the agreement tick.
// The main buttons reach it through MainMenuBtnControl; the agreement, privacy and age controls are wired here.
class PanelMainMenu : public eng::Behaviour {
public:
    static PanelMainMenu* self;
    static constexpr const char* panelName = "PanelMainMenu";
    static constexpr const char* kAgreementTip = "请阅读并勾选下方的游戏许可服务协议及隐私保护指引，即可进入游戏";
    static constexpr const char* kIdPrefix = "玩家编号：";

    eng::Ref<eng::Transform> startAniTF;
    eng::Ref<eng::Text> ID;
    eng::Ref<eng::Transform> emailNumTF;
    eng::Ref<eng::Text> emailnum;
    eng::Ref<CDKeyPanel> cdKeyPanel;
    eng::Ref<MainMenuInitAni> initAni;
    eng::Ref<eng::Transform> btnLottery;
    eng::Ref<eng::Transform> btn360TF;
    eng::Ref<eng::Transform> btnAniZhi;
    eng::Ref<eng::Transform> btn4399;
    bool checkLogin = false;
    bool canClick = false;
    eng::Vector3 initPos;
    eng::Ref<eng::Transform> EditionOneTF;
    eng::Ref<eng::Transform> EditionTwoTF;
    bool checkShowSpeicalGift = false;
    eng::Ref<eng::GameObject> selectUserPratice;
    eng::Ref<eng::GameObject> policyTut;
    bool beShowStartAni = false;
    // Set when the start notice is left.
    bool beShowBanHaoBack = false;
    // The controls bound directly, working during the intro too.
    eng::Ref<eng::GameObject> btnSelect;
    eng::Ref<eng::GameObject> btnAge;
    eng::Ref<eng::GameObject> btnUserServer;
    eng::Ref<eng::GameObject> btnUserPrivacy;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelMainMenu() override;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void initMainMenu();
    void exitPanel();
    // The unread-mail badge, from the server bridge's count.
    void showEmailNum();
    // Hands the player's figures to the server bridge, then opens its activity page.
    void showAdPage();

    void BtnStart();
    void BtnExit();
    void BtnOption();
    void BtnLogin();
    void BtnActivity();
    void BtnEmail();
    void BtnService();
    void BtnCDKey();
    void BtnUserServer();
    void BtnUserPrivacy();
    void BtnSelect();
    void OnClickAge();

    static void Register(eng::TypeBuilder<PanelMainMenu>& t);

private:
    void SetPlayerData();
    eng::Routine StartAniBlink();
    eng::Routine FirstShowChain();
};
