/*
 * Gives callers a front without fields, so instances are interchangeable. Its methods take the
 * same arguments as the overrides in Analy_Not, which must stay in step when a signature changes.
 */
#pragma once
#include <string>
#include <vector>

// The facade's analytics module: forwards every event to the implementation VelkorControl chose.
class Analystics {
public:
    void Init();
    void SendLog(const std::string& category, const std::string& action, const std::string& label);
    void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent);
    void SendViewCharges(const std::string& pageName, const std::vector<int>& ids);
    void SendCallCharge(const std::string& pageName, int chargeId);
    void SendChargeSuccess(const std::string& pageName, int chargeId);
    void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent);
};
