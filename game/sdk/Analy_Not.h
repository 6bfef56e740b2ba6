#pragma once
#include "game/sdk/IAnaly.h"

// The phone build's analytics: this build sends no analytics events of its own.
class Analy_Not : public IAnaly {
public:
    void Init() override {}
    void SendLog(const std::string&, const std::string&, const std::string&) override {}
    void SendStreamEvent(const std::string&, const std::string&, bool) override {}
    void SendViewCharges(const std::string&, const std::vector<int>&) override {}
    void SendCallCharge(const std::string&, int) override {}
    void SendChargeSuccess(const std::string&, int) override {}
    void SendStreamEventJson(const std::string&, const std::string&, bool) override {}
};
