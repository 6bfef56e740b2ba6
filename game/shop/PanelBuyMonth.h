#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <optional>
#include <string>

// The month card: bought once for money, it pays a daily claim for 30 days counted from the server's date.
// The card's state is static, saved under its own keys with the central state.
class PanelBuyMonth : public PanelBase {
public:
    static constexpr const char* panelName = "PanelMonthGift";
    static constexpr int kDays = 30;
    static constexpr int kDailyDiamonds = 5;
    static constexpr int kDailyCoins = 1000;
    static constexpr int kFirstClaimCoins = 5000;
    static PanelBuyMonth* self;

    // The card may be offered on this install; set by the server bridge.
    static inline bool BeShowBuyMonthGift = false;
    static inline bool beBuyMonthGift = false;
    // Day index of the card at its last claim; 0 before the first.
    static inline int CurGetMonthGiftNum = 0;
    static inline int InitBuyMonthDay = 0;
    static inline int InitBuyMonthYear = 0;
    static inline bool beHasGetFristReward = false;
    // No claim is open now.
    static inline bool hasGetMonthGift = true;
    // Day index of the card today: 1 on the purchase day.
    static inline int CurGetMonthDays = 1;
    static inline bool beShowGiftCloseLogin = false;

    eng::Ref<eng::GameObject> buyMonthTF;
    eng::Ref<eng::GameObject> rewardMonthTF;
    eng::Ref<eng::GameObject> monthInfoTF;
    eng::Ref<eng::GameObject> btnBack1;
    eng::Ref<eng::GameObject> btnBack2;
    eng::Ref<eng::GameObject> btnBack3;
    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> btnGet;
    eng::Ref<eng::GameObject> btnShowInfo;
    eng::Ref<eng::GameObject> btnHasGet;
    eng::Ref<eng::GameObject> fristRewardTF;
    eng::Ref<eng::Text> tipWord;
    bool beInLoginClose = false;
    bool beShowMonthInfo = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool beInLoginClose);
    // Loads the card and decides whether a claim is open today.
    static void SetReadData();
    // Writes the card's keys and flushes the store.
    static void SetSaveData();
    // Starts a card (the grant of pay point 100).
    static void BuyBack();
    // The server's date, when one is known: the bridge's text, unless it is empty, "0" or does not parse.
    static std::optional<eng::DateTime> ServerDate();
    // The claim text: "还可领取" + days left + "天"; empty when it is hidden.
    static std::string TipText();

    void BtnBuy();
    void BtnGet();
    void BtnBack() override;
    void ShowDetials();

    static void Register(eng::TypeBuilder<PanelBuyMonth>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
