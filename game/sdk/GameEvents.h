#pragma once
#include <cstdint>
#include <string>

// First-time and level events for the SDK's analytics, each also shown as a test toast.
class GameEvents {
public:
    static void sendEnterMainPage();
    static void sendEnterLevelPage();
    static void sendEnterRolePage();
    static void sendStartTutorial();
    static void sendEndTutorial();
    static void sendGameStart(int level);
    static void sendGameResult(int level, bool result);
    static void sendLevelUp(const std::string& character, std::int64_t level);
    static void sendSpendVirtualCurrency(const std::string& itemName, const std::string& virtualCurrencyName,
                                         double value);
    static void sendEarnVirtualCurrency(const std::string& virtualCurrencyName, double value);

    // Whether the once-per-installation event `tag` was sent (preference "tag_" + tag is 1).
    static bool isTagSend(const std::string& tag);
    static void setTagSend(const std::string& tag);

private:
    static void SendEvent(const std::string& name);
    static void SendOnce(const std::string& tag, const std::string& toast);
};
