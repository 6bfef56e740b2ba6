/*
 * A purely abstract interface: an implementation must supply every method except the destructor,
 * taking events as text and charges as ids, and since they all return void, the caller learns
 * nothing about whether a report went out.
 */
#pragma once
#include <string>
#include <vector>

// The analytics implementation behind Analystics.
class IAnaly {
public:
    virtual ~IAnaly() = default;
    virtual void Init() = 0;
    virtual void SendLog(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) = 0;
    virtual void SendViewCharges(const std::string& pageName, const std::vector<int>& ids) = 0;
    virtual void SendCallCharge(const std::string& pageName, int chargeId) = 0;
    virtual void SendChargeSuccess(const std::string& pageName, int chargeId) = 0;
    virtual void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) = 0;
};
