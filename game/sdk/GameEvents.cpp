/*
 * Turns game milestones into calls on VelkorSDK: stream events, FB events and test toasts.
 * First-visit events go through SendOnce, which uses a stored preference to send them a single
 * time; the others go out at each call. Currency and level-up events carry their details as JSON
 * text.
 */
#include "game/sdk/GameEvents.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/VelkorSDK.h"

#include <nlohmann/json.hpp>

void GameEvents::SendEvent(const std::string& name) {
    VelkorSDK::SendStreamEvent(name, "", false);
    VelkorSDK::sendFBEvent(name);
}

// The tag is both the event name and the key of its stored mark. It is marked before sending, so a
// call made again while the event is going out returns at once.
void GameEvents::SendOnce(const std::string& tag, const std::string& toast) {
    if (isTagSend(tag)) return;
    setTagSend(tag);
    SendEvent(tag);
    VelkorSDK::showTestToast(toast);
}

void GameEvents::sendEnterMainPage() {
    SendOnce("FirstLoginScreen", "首次进入主界面");
}

void GameEvents::sendEnterLevelPage() {
    SendOnce("FirstLoginLevel", "首次进入关卡界面");
}

void GameEvents::sendEnterRolePage() {
    SendOnce("FirstLoginRole", "首次进入角色界面");
}

// Not guarded by a tag, so a repeated tutorial reports again.
void GameEvents::sendStartTutorial() {
    SendEvent("StartTutorial");
    VelkorSDK::showTestToast("开始新手引导");
}

void GameEvents::sendEndTutorial() {
    SendEvent("EndTutorial");
    VelkorSDK::sendCompletedTutorialEvent();
    VelkorSDK::showTestToast("完成新手引导");
}

void GameEvents::sendGameStart(int level) {
    const std::string lv = std::to_string(level);
    VelkorSDK::SendStreamEvent("zLevelStart", "lv_" + lv, false);
    // The stream event keeps one name and carries the level as its parameter, "lv_5", while the FB
    // event has the level in its name, "zLevelStart_5". The limit bounds the distinct names: level
    // 99 still gets one, level 100 does not.
    if (level < 100) VelkorSDK::sendFBEvent("zLevelStart_" + lv);
    VelkorSDK::showTestToast("关卡开始:" + lv);
}

void GameEvents::sendGameResult(int level, bool result) {
    const std::string lv = std::to_string(level);
    if (result) {
        // Sent for a win at any level, outside the limit of 100 that applies to the FB event
        // below.
        VelkorSDK::sendCompleLevelEvent(level);
        VelkorSDK::SendStreamEvent("zLevelSuccess", "lv_" + lv, false);
        if (level < 100) VelkorSDK::sendFBEvent("zLevelSuccess_" + lv);
        VelkorSDK::showTestToast("关卡胜利:" + lv);
    } else {
        VelkorSDK::SendStreamEvent("zLevelFail", "lv_" + lv, false);
        if (level < 100) VelkorSDK::sendFBEvent("zLevelFail_" + lv);
        VelkorSDK::showTestToast("关卡失败:" + lv);
    }
}

void GameEvents::sendLevelUp(const std::string& character, std::int64_t level) {
    // The ordered type writes the fields in the order given here. dump throws on text that is not
    // valid UTF-8, so the character name must be UTF-8.
    nlohmann::ordered_json j = {{"character", character}, {"level", level}};
    VelkorSDK::SendStreamEventJson("level_up", j.dump(), false);
    VelkorSDK::showTestToast("角色升级:" + character);
}

void GameEvents::sendSpendVirtualCurrency(const std::string& itemName, const std::string& virtualCurrencyName,
                                          double value) {
    nlohmann::ordered_json j = {
        {"item_name", itemName}, {"value", value}, {"virtual_currency_name", virtualCurrencyName}};
    VelkorSDK::SendStreamEventJson("spend_virtual_currency", j.dump(), false);
    VelkorSDK::showTestToast("消耗虚拟货币:" + virtualCurrencyName);
}

void GameEvents::sendEarnVirtualCurrency(const std::string& virtualCurrencyName, double value) {
    nlohmann::ordered_json j = {{"value", value}, {"virtual_currency_name", virtualCurrencyName}};
    VelkorSDK::SendStreamEventJson("earn_virtual_currency", j.dump(), false);
}

bool GameEvents::isTagSend(const std::string& tag) {
    // A tag that was never stored reads as 0, hence as not sent.
    return eng::PlayerPrefs::GetInt("tag_" + tag, 0) == 1;
}

void GameEvents::setTagSend(const std::string& tag) {
    eng::PlayerPrefs::SetInt("tag_" + tag, 1);
    if (!eng::PlayerPrefs::Save())
        eng::Log::Warning("GameEvents: tag ", tag, " is not saved as sent yet; it stays pending for the next save");
}
