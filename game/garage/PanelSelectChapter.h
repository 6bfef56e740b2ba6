#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/PanelBase.h"

#include <vector>

class ChaptersMap;
class PanelGiftRole1LW;
class PanelGiftYW;

// The chapter hub: the chapter map, a Start button that enters the next unplayed chapter, and the entries of the
// other modes and the garages. It lives under the UI canvas for the whole run and never loads a level itself: a
// chapter is entered through its goal panel.
class PanelSelectChapter : public PanelBase {
public:
    // The button pictures of one chapter kind, by lock state (0 locked, 1 next, 2 cleared).
    struct ChapterBtnType {
        ChapterTargetType targetType = ChapterTargetType::Reach_End;
        std::vector<eng::AssetRef<eng::Sprite>> chapterImg;
        static void Register(eng::TypeBuilder<ChapterBtnType>& t);
    };

    static constexpr const char* panelName = "PanelSelectChapter";
    static PanelSelectChapter* self;
    // Whether the next plain opening may push a gift pack.
    static bool bePushGift;

    eng::Ref<ChaptersMap> chapterMap;
    eng::Ref<eng::Transform> btnStartTF;
    eng::Ref<eng::Transform> btnYSQTF;
    std::vector<ChapterBtnType> chapterImgType;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnTank;
    eng::Ref<eng::GameObject> btnPlane;
    eng::Ref<eng::GameObject> btnLeft;
    eng::Ref<eng::GameObject> btnRight;
    eng::Ref<eng::GameObject> btnFindTreasure;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnGift;
    eng::Ref<eng::GameObject> btnWuJin;
    eng::Ref<eng::GameObject> btnFlowerExchange;
    eng::Ref<eng::GameObject> btnBattleMode;
    eng::Ref<eng::GameObject> btnBattleEffect;
    eng::Ref<eng::GameObject> btnBattleTWEffect;
    // The entries of the lottery wheel, the timed supreme-VIP offer, the two small packs laid out on the hub and
    // the store's sign-in page (shown on the 4399 store only).
    eng::Ref<eng::GameObject> btnLottery;
    eng::Ref<eng::GameObject> btnDynamicGift;
    eng::Ref<eng::GameObject> btnGiftLW;
    eng::Ref<eng::GameObject> btnGiftYW;
    eng::Ref<eng::GameObject> btn4399Sign;
    eng::Ref<PanelGiftRole1LW> giftRole1LW;
    eng::Ref<PanelGiftYW> giftYW;
    eng::Ref<eng::RectTransform> btnBattleModeTF;
    eng::Vector3 initPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void OpenPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal);
    static bool bePanelActive();
    void openPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal);
    // Hides the hub.
    void exitPanel();
    void BtnBack() override;

    void BtnStart();
    void BtnLottery();
    void BtnDynamicGift();
    // Shows the entries of the wheel, the offers and the packs that apply now.
    void ShowOfferButtons();
    void BtnFindTreasure();
    void BtnGift();
    // The store's sign-in page, on the layout's own button.
    void BtnGet4399Sign();
    void BtnSelectTank();
    void BtnSelectPlane();
    void BtnVip();
    void BtnEndLessGoal();
    void BtnBattleMode();
    void ShowPushGift();
    // The PK button's fly-in that its tutorial step starts with.
    void SetShowBattleMode();
    // The picture of a chapter button; the first kind's locked picture when the kind has no entry.
    eng::AssetRef<eng::Sprite> getChapterImgType(ChapterTargetType kind, int lockState) const;

    static void Register(eng::TypeBuilder<PanelSelectChapter>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void ShowEndlessButton();
    // The red-packet button: shown while a free red packet can be had and its tutorial step is over.
    void ShowRedPacketButton();
    void ShowBattleButton();
    void BattleModeBack();
    void BattleModeShown();
};
