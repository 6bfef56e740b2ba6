/*
 * Wraps the channel's Java payment class and passes the purchase, exit and pause calls to it. Each
 * of these goes through Bind, which looks the class up again while none is held, so a lookup that
 * failed at construction can still succeed later. Instance hands out the object constructed last
 * until it is destroyed.
 */
#include "game/services/PaymentSDK.h"

#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"

namespace {
PaymentSDK* gInstance = nullptr;
} // namespace

PaymentSDK::PaymentSDK() {
    gInstance = this;
    if (!Bind()) return;
    if (eng::JavaResult<void> r = mJavaClass.CallStatic("init", eng::JavaBridge::CurrentActivity()); !r)
        eng::Log::Error("PaymentSDK: the channel did not start: ", r.error());
}

PaymentSDK::~PaymentSDK() {
    // A newer instance may have taken the slot, and it must stay reachable.
    if (gInstance == this) gInstance = nullptr;
}

PaymentSDK* PaymentSDK::Instance() {
    return gInstance;
}

bool PaymentSDK::IsCarrierCode(const std::string& code) {
    return code == CM || code == CT || code == CU || code == NOSIM;
}

bool PaymentSDK::Bind() {
    if (!mJavaClass) mJavaClass = eng::JavaClass::Find(kJavaClass);
    return mJavaClass.valid();
}

bool PaymentSDK::Pay(int payPoint, const std::string& objectName, const std::string& method) {
    if (!Bind()) {
        eng::Log::Error("PaymentSDK: no payment class; pay point ", payPoint, " cannot be charged");
        return false;
    }
    eng::JavaResult<void> r =
        mJavaClass.CallStatic("pay", eng::JavaBridge::CurrentActivity(), payPoint, objectName, method);
    if (!r) eng::Log::Error("PaymentSDK: pay point ", payPoint, " did not reach the channel: ", r.error());
    // True means the Java call went through, not that the player paid.
    return r.ok();
}

void PaymentSDK::exitGame() {
    if (Bind()) mJavaClass.CallStatic("exitGame", eng::JavaBridge::CurrentActivity());
}

void PaymentSDK::pause() {
    if (Bind()) mJavaClass.CallStatic("pause", eng::JavaBridge::CurrentActivity());
}
