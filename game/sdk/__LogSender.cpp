/*
 * Records are filled in and sent here in one fixed order: InitLog opens a record type, setters
 * fill its fields, and SendLog with the same number sends it. Type 1 carries a played level, 2 a
 * consumption, 3 a charge and 8 a page change. The sender keeps no values of its own; setters hand
 * theirs straight to the implementation that VelkorControl::getLogImpl() returns at that moment.
 * The level, consumption and charge records also ask the game for its level, and without an SDK
 * callback they stop before SendLog.
 */
#include "game/sdk/__LogSender.h"

#include "engine/core/Log.h"
#include "game/sdk/ILog.h"
#include "game/sdk/SDKCallback.h"
#include "game/sdk/VelkorControl.h"
#include "game/sdk/VelkorSDK.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace {

// Cut toward zero, as the records want whole numbers; out-of-range values are held at the limits.
int Truncate(float v) {
    // NaN compares false with everything, so it would slip past both limit checks below and reach
    // the cast, which has no defined result for it.
    if (std::isnan(v)) return 0;
    // The largest int has no exact float and rounds up to 2147483648, hence >= rather than >.
    // Values between the limits lose their fraction: 12.9 gives 12 and -3.7 gives -3.
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The level the game reports; nothing before Init has set a callback.
std::optional<int> GameLevel(bool isMax, const char* record) {
    // An empty result, unlike a level of 0, tells the caller to give up its record.
    if (!VelkorSDK::mInf) {
        eng::Log::Error(record, ": no SDK callback to ask for the level; the record is not sent");
        return std::nullopt;
    }
    return VelkorSDK::mInf->GetGameLevel(isMax);
}

// The prefix tells the two kinds of purchase apart: item 7 gives "1_7" when isBuyItem is true and
// "4_7" otherwise.
std::string HeroId(bool isBuyItem, int itemIdFor) {
    return std::to_string(isBuyItem ? 1 : 4) + "_" + std::to_string(itemIdFor);
}

} // namespace

void __LogSender::Init() {
    VelkorControl::getLogImpl().Init();
}

void __LogSender::InitLog(int logType) {
    VelkorControl::getLogImpl().InitLog(logType);
}

void __LogSender::SendLog(int logType) {
    VelkorControl::getLogImpl().SendLog(logType);
}

void __LogSender::SetDeathScore(int score) {
    VelkorControl::getLogImpl().SetDeathScore(score);
}

void __LogSender::SetDeathDistance(int distance) {
    VelkorControl::getLogImpl().SetDeathDistance(distance);
}

void __LogSender::SetDeathRoadName(int deadRoadName) {
    VelkorControl::getLogImpl().SetDeathRoadName(deadRoadName);
}

void __LogSender::SetDeathRevieveCount(int revieveCount) {
    VelkorControl::getLogImpl().SetDeathRevieveCount(revieveCount);
}

void __LogSender::SetDeathItemCosts(const std::string& itemCosts) {
    VelkorControl::getLogImpl().SetDeathItemCosts(itemCosts);
}

void __LogSender::SetDeathDiamondNum(int diamondNum) {
    VelkorControl::getLogImpl().SetDeathDiamondNum(diamondNum);
}

void __LogSender::SetDeathResult(int result) {
    VelkorControl::getLogImpl().SetDeathResult(result);
}

void __LogSender::SetDeathItems(const std::string& items) {
    VelkorControl::getLogImpl().SetDeathItems(items);
}

void __LogSender::SetDeathGameStar(int gameStar) {
    VelkorControl::getLogImpl().SetDeathGameStar(gameStar);
}

void __LogSender::SetDeathCoinCollection(int coinCollection) {
    VelkorControl::getLogImpl().SetDeathCoinCollection(coinCollection);
}

void __LogSender::SetDeathGameTime(int gameTime) {
    VelkorControl::getLogImpl().SetDeathGameTime(gameTime);
}

void __LogSender::SetDeathPath(int path) {
    VelkorControl::getLogImpl().SetDeathPath(path);
}

void __LogSender::SetDeathHeroId(const std::string& heroId) {
    VelkorControl::getLogImpl().SetDeathHeroId(heroId);
}

void __LogSender::SetConsumeItemId(int itemId) {
    VelkorControl::getLogImpl().SetConsumeItemId(itemId);
}

void __LogSender::SetConsumeDistance(int distance) {
    VelkorControl::getLogImpl().SetConsumeDistance(distance);
}

void __LogSender::SetConsumeMaxLevel(int maxLevel) {
    VelkorControl::getLogImpl().SetConsumeMaxLevel(maxLevel);
}

void __LogSender::SetConsumeCardNum(int cardNum) {
    VelkorControl::getLogImpl().SetConsumeCardNum(cardNum);
}

void __LogSender::SetConsumeDiamondNum(int diamondNum) {
    VelkorControl::getLogImpl().SetConsumeDiamondNum(diamondNum);
}

void __LogSender::SetConsumePath(int path) {
    VelkorControl::getLogImpl().SetConsumePath(path);
}

void __LogSender::SetConsumeHeroId(const std::string& heroId) {
    VelkorControl::getLogImpl().SetConsumeHeroId(heroId);
}

void __LogSender::SetChargeMoney(float money) {
    VelkorControl::getLogImpl().SetChargeMoney(money);
}

void __LogSender::SetChargeMaxLevel(int maxLevel) {
    VelkorControl::getLogImpl().SetChargeMaxLevel(maxLevel);
}

void __LogSender::SetChargeId(int chargeId) {
    VelkorControl::getLogImpl().SetChargeId(chargeId);
}

void __LogSender::SetChargeLevel(int level) {
    VelkorControl::getLogImpl().SetChargeLevel(level);
}

void __LogSender::SetChargePath(int path) {
    VelkorControl::getLogImpl().SetChargePath(path);
}

void __LogSender::SetChargeHeroId(const std::string& heroId) {
    VelkorControl::getLogImpl().SetChargeHeroId(heroId);
}

void __LogSender::SetPageType(int type) {
    VelkorControl::getLogImpl().SetPageType(type);
}

void __LogSender::SetPageFrom(const std::string& from) {
    VelkorControl::getLogImpl().SetPageFrom(from);
}

void __LogSender::SetPageTo(const std::string& To) {
    VelkorControl::getLogImpl().SetPageTo(To);
}

void __LogSender::SetPageRemark(const std::string& remark) {
    VelkorControl::getLogImpl().SetPageRemark(remark);
}

// The current level goes into the road-name field and the outcome code into the result field. If
// no level can be had, the method returns with the record opened and only score and distance set;
// nothing is sent.
void __LogSender::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) {
    InitLog(1);
    SetDeathScore(Truncate(score));
    SetDeathDistance(Truncate(distance));
    const std::optional<int> level = GameLevel(false, "SendPlayLog");
    if (!level) return;
    SetDeathRoadName(*level);
    SetDeathRevieveCount(revieveCount);
    SetDeathCoinCollection(coinCollection);
    SetDeathGameTime(gameTimeSeconds);
    SetDeathResult(code);
    SendLog(1);
}

// A start travels as a play record with code -100, which keeps it apart from the 1 and 0 of a
// finished game. Revive count, distance and score are -1, since there is nothing to report yet.
void __LogSender::SendStartGameLog() {
    SendPlayLog(-100, -1, -1, -1, 0, 0);
}

void __LogSender::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                  int coinCollection) {
    SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

// Parameter and field names differ here: coinOrDiamondId fills the card number, costCount the
// diamond number, and the current level the distance.
void __LogSender::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    InitLog(2);
    SetConsumeHeroId(HeroId(isBuyItem, itemIdFor));
    SetConsumeCardNum(coinOrDiamondId);
    SetConsumeItemId(itemIdFor);
    const std::optional<int> level = GameLevel(false, "SendConsumeLog");
    if (!level) return;
    SetConsumeDistance(*level);
    SetConsumeDiamondNum(costCount);
    SetConsumePath(consumePath);
    // The highest level falls back to the current one if the callback has gone since the first
    // question; level is known to hold a value by this point.
    SetConsumeMaxLevel(GameLevel(true, "SendConsumeLog").value_or(*level));
    SendLog(2);
}

// Standard exceptions from any step end up in the error log and do not reach the caller, so a
// failing record cannot interrupt the purchase flow that asked for it.
void __LogSender::SendPaymentLog(bool isBuyItem, int chargeId, int itemIdFor, int consumePath) {
    try {
        // Prices belong to the store purchase machinery; without it a charge is recorded at 0.
        const float price = 0.f;
        InitLog(3);
        SetChargeId(chargeId);
        SetChargeHeroId(HeroId(isBuyItem, itemIdFor));
        SetChargeMoney(price);
        const std::optional<int> level = GameLevel(false, "SendPaymentLog");
        // Leaves the charge record opened but unsent, with id, hero and money already set.
        if (!level) return;
        SetChargeLevel(*level);
        SetChargePath(consumePath);
        SetChargeMaxLevel(GameLevel(true, "SendPaymentLog").value_or(*level));
        SendLog(3);
    } catch (const std::exception& e) {
        eng::Log::Error("sendPaymentLog Exception ====", e.what());
    }
}

// Needs no level, so this record goes out even before an SDK callback exists. The page type is 1
// when isPage is true and 2 otherwise.
void __LogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    InitLog(8);
    SetPageType(isPage ? 1 : 2);
    SetPageFrom(from);
    SetPageTo(to);
    SetPageRemark(mark);
    SendLog(8);
}

void __LogSender::SendPageLog(int, const std::string&, const std::string&) {}
