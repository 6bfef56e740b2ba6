#pragma once
#include "engine/device/JavaClass.h"

#include <string>

// The holder of the store channel's payment Java class, made once when the payment object sets the channel up.
// Off Android there is none. Main thread only.
class PaymentSDK {
public:
    static constexpr const char* kJavaClass = "com.tarvic.PaymentSdkV2.PaymentTarvic";

    // The carrier codes "getPcardType" answers.
    static constexpr const char* CM = "CM";       // China Mobile
    static constexpr const char* CT = "CT";       // China Telecom
    static constexpr const char* CU = "CU";       // China Unicom
    static constexpr const char* NOSIM = "NOSIM"; // no SIM card

    // Binds the class and hands it the current activity ("init"); a missing class is logged and tried again at
    // the next use.
    PaymentSDK();
    ~PaymentSDK();
    PaymentSDK(const PaymentSDK&) = delete;
    PaymentSDK& operator=(const PaymentSDK&) = delete;

    // The live instance, or null.
    static PaymentSDK* Instance();
    // Whether `code` is one of the carrier codes.
    static bool IsCarrierCode(const std::string& code);

    // Asks the channel to charge `payPoint`; its answer comes as the Java message `method` to `objectName`.
    // False when the request did not reach the channel.
    bool Pay(int payPoint, const std::string& objectName, const std::string& method);
    // The channel's exit dialog and its pause notice.
    void exitGame();
    void pause();

    const eng::JavaClass& javaClass() const { return mJavaClass; }

private:
    bool Bind();

    eng::JavaClass mJavaClass;
};
