#pragma once
#include "game/services/Logment.h"

#include <vector>

// Keeps every analytics record the sender handles while it lives, oldest first. Installed when made and
// removed when gone; one at a time.
class AnalyticsRecorder : public LogmentSink {
public:
    AnalyticsRecorder() { Logment::SetSink(this); }
    ~AnalyticsRecorder() override { Logment::SetSink(nullptr); }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void PageSent(const PageLog& log) override { pageLogs.push_back(log); }
    void DeathSent(const DeathLog& log) override { deathLogs.push_back(log); }
    void ConsumeSent(const ConsumeLog& log) override { consumeLogs.push_back(log); }
    void ChargeSent(const ChargeLog& log) override { chargeLogs.push_back(log); }

    std::vector<PageLog> pageLogs;
    std::vector<DeathLog> deathLogs;
    std::vector<ConsumeLog> consumeLogs;
    std::vector<ChargeLog> chargeLogs;
};
