#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace eng {

// The store channel's payment class "com.tarvic.PaymentSdkV2.PaymentTarvic": its switches and texts, its pages
// and the charge of a pay point. A charge, "pay"(activity, payPoint, objectName, method), is answered with the
// Java message `method` to `objectName` carrying the configured result ("success", "fail", "cancel"; "hold"
// keeps it until Answer()) after the configured delay, counted in frames or, when above 0, in seconds of real
// time. Every call is recorded. Configured by payment.json:
//   {"musicOn": true, "moreGame": false, "about": "...", "help": "...", "internet": true, "carrier": "CM",
//    "bwc": false, "isCT": false, "payResult": "success", "payResults": {"7": "cancel"},
//    "payDelayFrames": 30, "payDelaySeconds": 0}
class PaymentTarvicPeer : public SimulatedPeer<PaymentTarvicPeer> {
public:
    static constexpr const char* kClassName = "com.tarvic.PaymentSdkV2.PaymentTarvic";
    static constexpr const char* kSettingsFile = "payment.json";
    static constexpr const char* kHold = "hold";

    struct Settings {
        bool musicOn = true;
        bool moreGame = false;
        std::string about;
        std::string help;
        bool internet = true;
        std::string carrier = "CM";
        bool bwc = false;
        bool isCT = false;
        std::string payResult = "success";
        // Per pay point, before payResult.
        std::map<int, std::string> payResults;
        int payDelayFrames = 0;
        float payDelaySeconds = 0.f;
    };

    // One charge the game asked for.
    struct Purchase {
        int payPoint = 0;
        std::string objectName;
        std::string method;
        std::string result; // what it is answered with; "hold" until Answer()
    };

    static Settings LoadSettings();
    static Settings ParseSettings(const nlohmann::json& doc);
    static std::shared_ptr<PaymentTarvicPeer> Register();
    static std::shared_ptr<PaymentTarvicPeer> Register(Settings settings);

    Settings settings() const;
    void SetSettings(Settings settings);

    // Whether "init" came with an activity.
    bool started() const;
    // Every charge asked for, in order.
    std::vector<Purchase> purchases() const;
    // The charges not answered yet (held or waiting for their delay), oldest first.
    std::vector<Purchase> pending() const;
    // Answers the oldest waiting charge with `result` now; false when none waits.
    bool Answer(const std::string& result);

    // The calls received so far, in order.
    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> CallsTo(const std::string& method) const;
    int CallCount(const std::string& method) const;

private:
    struct Waiting {
        size_t index = 0; // in purchases_
        int framesLeft = 0;
        double dueAt = -1; // real time; below 0 when counted in frames
    };

    void OnPay(int payPoint, std::string objectName, std::string method);
    void Tick();

    Settings settings_;
    std::vector<Purchase> purchases_;
    std::vector<Waiting> waiting_;
    bool started_ = false;
    std::weak_ptr<JavaPeerClass> class_;
};

} // namespace eng
