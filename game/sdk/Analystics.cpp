/*
 * Passes analytics calls on unchanged to the implementation that VelkorControl::getAnalyImpl()
 * returns. It is asked for again at each call, so no reference to it is kept here.
 */
#include "game/sdk/Analystics.h"

#include "game/sdk/IAnaly.h"
#include "game/sdk/VelkorControl.h"

// Whether this ran is not recorded, so events are forwarded with or without it.
void Analystics::Init() {
    VelkorControl::getAnalyImpl().Init();
}

void Analystics::SendLog(const std::string& category, const std::string& action, const std::string& label) {
    VelkorControl::getAnalyImpl().SendLog(category, action, label);
}

void Analystics::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    VelkorControl::getAnalyImpl().SendStreamEvent(eventName, param, newUserEvent);
}

void Analystics::SendViewCharges(const std::string& pageName, const std::vector<int>& ids) {
    VelkorControl::getAnalyImpl().SendViewCharges(pageName, ids);
}

void Analystics::SendCallCharge(const std::string& pageName, int chargeId) {
    VelkorControl::getAnalyImpl().SendCallCharge(pageName, chargeId);
}

void Analystics::SendChargeSuccess(const std::string& pageName, int chargeId) {
    VelkorControl::getAnalyImpl().SendChargeSuccess(pageName, chargeId);
}

// The JSON comes as finished text and is neither parsed nor checked on the way through.
void Analystics::SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) {
    VelkorControl::getAnalyImpl().SendStreamEventJson(eventName, json, newUserEvent);
}
