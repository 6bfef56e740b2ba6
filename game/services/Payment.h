#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PaymentSDK.h"

#include <functional>
#include <memory>
#include <string>

// The entry for real-money purchases and the bridge to the store channel's payment class for its switches,
// texts and pages. Kept across scene loads; the first one to wake stays, a later copy removes itself. On Android
// it sets the channel up and starts the maker's SDK facade when it wakes.
//
// A purchase on Android is "pay"(activity, pay point, object name, kPayResultMethod) on the payment class; the
// channel answers with the Java message kPayResultMethod to this object, carrying "success", "fail" or "cancel".
class Payment : public eng::Behaviour {
public:
    static constexpr const char* kChannelPayClass = PaymentSDK::kJavaClass;
    static constexpr const char* kPayResultMethod = "OnPayResult";

    static Payment* self;

    // True while a purchase waits for the channel's answer; clicks and new purchases are dropped meanwhile.
    bool isPaying = false;

    void Awake() override;
    void OnDestroy() override;

    // The success action runs once after a completed purchase, never on failure or cancel; the failure action,
    // when given, runs on a failure or a cancel. A request while isPaying is set is ignored (no action runs). Off
    // Android the purchase completes at once. Each completed purchase adds the pay point's price to the pay
    // totals of Data.
    static void SetBuy(int index, std::function<void()> succeedAction);
    static void SetBuy(int index, std::function<void()> succeedAction, std::function<void()> failAction);

    // The channel's answer to the running purchase.
    void OnPayResult(std::string result);

    // Saves and reloads the game state, then asks the channel for its exit dialog (Android only); the dialog
    // decides whether the game ends.
    static void ExitGame();

    // Channel queries; off Android (or when the call fails) each answers its fallback.
    static std::string GetAbout();     // "" ; a failed call is logged
    static std::string GetHelp();      // ""
    static bool GetIsMusicOn();        // true
    static bool GetIsMoreGame();       // false
    static bool GetIsHavaInternet();   // InitSet beInter off Android; false when the call fails
    static std::string GetPcardType(); // one of the PaymentSDK carrier codes; "NOSIM"
    static bool GetBWC();              // false
    static bool GetIsCT();             // false

    // Channel commands; nothing off Android.
    static void SetMoreGame(); // only when GetIsMoreGame()
    static void InitOperator();
    static void SetMobileNet();

    static void Register(eng::TypeBuilder<Payment>& t);

private:
    void Finish(bool succeeded, const char* outcome);
    static void CountPay(int index);
    // The channel, made on first need on Android.
    PaymentSDK& Channel();

    std::unique_ptr<PaymentSDK> sdk_;
    int payPoint_ = 0;
    std::function<void()> succeedAction_;
    std::function<void()> failAction_;
};
