/*
 * Runs one real-money purchase at a time and keeps the spending totals. SetBuy stores the pay
 * point and the two actions and sends the request through the channel object; the answer arrives
 * later in OnPayResult, which sorts it into success or failure and lets Finish clear the state,
 * count the money and run the matching action. Off Android SetBuy skips the channel and completes
 * at once. The queries and commands on the Java payment class use a fallback or do nothing where
 * that class is absent.
 */
#include "game/services/Payment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaClass.h"
#include "engine/time/Clock.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/sdk/VelkorSDK.h"
#include "game/services/OnSDKCallback.h"
#include "game/shop/PaymentData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

using eng::Log;

Payment* Payment::self = nullptr;

namespace {

// The payment class on Android; invalid elsewhere, without a lookup.
eng::JavaClass PayClass() {
    if (!eng::Application::isMobilePlatform()) return {};
    return eng::JavaClass::Find(PaymentSDK::kJavaClass);
}

// The answer of a query without arguments, or `fallback` off Android and when the call fails.
template <class T> T Ask(const char* method, T fallback) {
    // An invalid class and a failed call both end in the fallback, so the caller cannot tell them
    // apart.
    eng::JavaClass pay = PayClass();
    if (!pay) return fallback;
    return pay.CallStatic<T>(method).value_or(std::move(fallback));
}

template <class T> T AskWithActivity(const char* method, T fallback) {
    eng::JavaClass pay = PayClass();
    if (!pay) return fallback;
    return pay.CallStatic<T>(method, eng::JavaBridge::CurrentActivity()).value_or(std::move(fallback));
}

// A channel text; a failed call is logged and gives an empty text.
std::string ChannelText(const char* method) {
    // The platform is checked first so that off Android the empty text comes without an error in
    // the log.
    if (!eng::Application::isMobilePlatform()) return {};
    eng::JavaResult<std::string> r = PayClass().CallStatic<std::string>(method);
    if (!r) {
        Log::Error("Payment: ", method, " failed: ", r.error());
        return {};
    }
    return r.value();
}

int ClampToInt(std::int64_t v) {
    if (v < 0) return 0;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

// The price of a pay point in whole yuan; 0 (logged) when the catalogue does not know it.
std::int64_t PriceOf(int index) {
    if (!PaymentData::self) {
        Log::Warning("Payment: no paid-goods catalogue; pay point ", index, " counted at 0 yuan");
        return 0;
    }
    auto it = PaymentData::self->DicData.find(index);
    if (it == PaymentData::self->DicData.end()) {
        Log::Warning("Payment: pay point ", index, " is not in the catalogue; counted at 0 yuan");
        return 0;
    }
    const float price = it->second.Price;
    // NaN, infinity or a negative price would spoil the running totals, so such an entry adds
    // nothing.
    if (!std::isfinite(price) || price < 0.f) {
        Log::Warning("Payment: pay point ", index, " has the price ", price, "; counted at 0 yuan");
        return 0;
    }
    // The cap comes before the rounding, so the result fits an int. Halves round away from zero:
    // 5.5 becomes 6, while 0.4 becomes 0.
    return std::llround(std::min(static_cast<double>(price), static_cast<double>(INT_MAX)));
}

} // namespace

void Payment::Awake() {
    if (self && self != this) {
        // A reloaded boot scene brings a second copy; the channel and its pending answer stay with the first.
        Log::Debug("Payment: a payment object runs already; the copy on '", gameObject().name(), "' goes");
        // self still names the first object, so OnDestroy of the copy returns early and leaves the
        // running purchase alone.
        eng::Object::Destroy(&gameObject());
        return;
    }
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    if (!eng::Application::isMobilePlatform()) return;
    Channel();
    VelkorSDK::Init(std::make_shared<OnSDKCallback>());
}

void Payment::OnDestroy() {
    if (self != this) return;
    if (isPaying) Log::Warning("Payment: pay point ", payPoint_, " was still running; its answer is lost");
    self = nullptr;
}

PaymentSDK& Payment::Channel() {
    if (!sdk_) sdk_ = std::make_unique<PaymentSDK>();
    return *sdk_;
}

void Payment::SetBuy(int index, std::function<void()> succeedAction) {
    SetBuy(index, std::move(succeedAction), {});
}

void Payment::SetBuy(int index, std::function<void()> succeedAction, std::function<void()> failAction) {
    // The members hold a single pay point and one pair of actions, so a second request would
    // overwrite the ones the pending answer belongs to.
    if (self && self->isPaying) {
        Log::Debug("Payment: pay point ", index, " ignored; pay point ", self->payPoint_, " is still running");
        return;
    }
    // This comes before the check for self, so off Android a purchase completes and is counted
    // even without a payment object.
    if (!eng::Application::isMobilePlatform()) {
        CountPay(index);
        if (succeedAction) succeedAction();
        return;
    }
    if (!self) {
        Log::Error("Payment: no payment object to take the channel's answer; pay point ", index, " fails");
        if (failAction) failAction();
        return;
    }
    Payment& p = *self;
    // The state is filled before the request goes out, because OnPayResult drops an answer that
    // finds isPaying false.
    p.isPaying = true;
    p.payPoint_ = index;
    p.succeedAction_ = std::move(succeedAction);
    p.failAction_ = std::move(failAction);
    // A request that was not sent gets no answer, so it is finished here; otherwise isPaying would
    // stay set and block later purchases.
    if (!p.Channel().Pay(index, p.gameObject().name(), kPayResultMethod)) p.Finish(false, "was not sent");
}

void Payment::OnPayResult(std::string result) {
    // A copy on its way out may share the name the answer was sent to.
    if (self && self != this) {
        self->OnPayResult(std::move(result));
        return;
    }
    // Finish has cleared isPaying by the time a repeated answer comes, so with no new purchase
    // running a second "success" neither counts the price nor runs the action again.
    if (!isPaying) {
        Log::Warning("Payment: channel answer '", result, "' while no purchase runs; ignored");
        return;
    }
    if (result == "success") {
        Finish(true, "succeeded");
    } else if (result == "fail") {
        Finish(false, "failed");
    } else if (result == "cancel") {
        Finish(false, "was cancelled");
    } else {
        Log::Warning("Payment: unknown channel answer '", result, "' for pay point ", payPoint_,
                     "; taken as a failure");
        Finish(false, "failed");
    }
}

// Moves both actions out of the members, so neither can run twice for one purchase. On success the
// price is counted before the action starts.
void Payment::Finish(bool succeeded, const char* outcome) {
    // Cleared before the actions run, so an action may start the next purchase.
    std::function<void()> succeed = std::exchange(succeedAction_, nullptr);
    std::function<void()> fail = std::exchange(failAction_, nullptr);
    const int index = payPoint_;
    isPaying = false;
    Log::Debug("Payment: pay point ", index, " ", outcome);
    if (succeeded) {
        CountPay(index);
        if (succeed) succeed();
    } else if (fail) {
        fail();
    }
}

void Payment::CountPay(int index) {
    const std::int64_t price = PriceOf(index);
    Data* data = Data::self;
    if (!data) {
        Log::Warning("Payment: no game state; pay point ", index, " is not added to the pay totals");
        return;
    }
    const int today = eng::Clock::Now().DayOfYear();
    // A changed day restarts the daily sum while the overall sum runs on: with day 41 stored, 30
    // for that day and 100 in all, a purchase of 6 on day 42 leaves 6 and 106.
    if (data->saveLastPayDayOfYear != today) {
        data->saveDayPayRmbNum = 0;
        data->saveLastPayDayOfYear = today;
    }
    // The sum is made in 64 bits and then clamped, as adding in int could overflow: 2147483647 + 6
    // stays at 2147483647.
    data->saveDayPayRmbNum = ClampToInt(static_cast<std::int64_t>(data->saveDayPayRmbNum) + price);
    data->saveAllPayRmbNum = ClampToInt(static_cast<std::int64_t>(data->saveAllPayRmbNum) + price);
    GamePrefs::SetInt("saveLastPayDayOfYear", data->saveLastPayDayOfYear);
    GamePrefs::SetInt("DayPayRmbNum", data->saveDayPayRmbNum);
    GamePrefs::SetInt("AllPayRmbNum", data->saveAllPayRmbNum);
    if (!GamePrefs::Save())
        Log::Warning("Payment: the pay totals are not saved yet; they stay pending for the next save");
}

void Payment::ExitGame() {
    // The state is saved before the dialog is requested, since the game may end there with no
    // later chance to save.
    if (Data* data = Data::self) {
        data->SetSaveData();
        data->SetLoadData();
    } else {
        Log::Warning("Payment: no game state to save before the exit dialog");
    }
    if (eng::JavaClass pay = PayClass()) pay.CallStatic("exitGame", eng::JavaBridge::CurrentActivity());
}

std::string Payment::GetAbout() {
    return ChannelText("getaboutstr");
}

std::string Payment::GetHelp() {
    return ChannelText("gethelpstr");
}

bool Payment::GetIsMusicOn() {
    return Ask("isMusicon", true);
}

bool Payment::GetIsMoreGame() {
    return Ask("haveMoreGame", false);
}

bool Payment::GetIsHavaInternet() {
    if (!eng::Application::isMobilePlatform()) return InitSet::self && InitSet::self->beInter;
    return AskWithActivity("IsHaveInternet", false);
}

std::string Payment::GetPcardType() {
    // The fallback is itself a valid code, so off Android or after a failed call it passes the
    // check below without a warning.
    std::string code = AskWithActivity<std::string>("getPcardType", PaymentSDK::NOSIM);
    if (PaymentSDK::IsCarrierCode(code)) return code;
    Log::Warning("Payment: unknown carrier code '", code, "'; taken as no SIM");
    return PaymentSDK::NOSIM;
}

bool Payment::GetBWC() {
    return Ask("getBwc", false);
}

bool Payment::GetIsCT() {
    return Ask("isCT", false);
}

void Payment::SetMoreGame() {
    // The query is false off Android and when it fails, so the page is requested only after the
    // channel itself answered true.
    if (!GetIsMoreGame()) return;
    PayClass().CallStatic("startMoreGame", eng::JavaBridge::CurrentActivity());
}

void Payment::InitOperator() {
    if (eng::JavaClass pay = PayClass()) pay.CallStatic("initOperator", eng::JavaBridge::CurrentActivity());
}

void Payment::SetMobileNet() {
    if (eng::JavaClass pay = PayClass()) pay.CallStatic("setMobileNet", eng::JavaBridge::CurrentActivity(), true);
}

void Payment::Register(eng::TypeBuilder<Payment>& t) {
    // The channel reaches the method by this string, the same constant SetBuy hands to Pay; if the
    // two differed, the answer would find no method.
    t.method(kPayResultMethod, &Payment::OnPayResult);
}
