/*
 * Declares a stateless sender with two layers: single-field setters that forward to the log
 * implementation, and Send methods that combine them into whole records. Callers normally need
 * just the second layer, since it keeps the order of opening, filling and sending.
 */
#pragma once
#include <string>

// The facade's log sender: builds the level-result, consumption, charge and page records field by field on
// the log implementation VelkorControl chose. The levels come from the game's SDK callback.
class __LogSender {
public:
    void Init();
    // Comes before the setters of a record; the Send methods pass the same number to SendLog
    // afterwards.
    void InitLog(int logType);
    void SendLog(int logType);
    void SetDeathScore(int score);
    void SetDeathDistance(int distance);
    void SetDeathRoadName(int deadRoadName);
    void SetDeathRevieveCount(int revieveCount);
    void SetDeathItemCosts(const std::string& itemCosts);
    void SetDeathDiamondNum(int diamondNum);
    void SetDeathResult(int result);
    void SetDeathItems(const std::string& items);
    void SetDeathGameStar(int gameStar);
    void SetDeathCoinCollection(int coinCollection);
    void SetDeathGameTime(int gameTime);
    void SetDeathPath(int path);
    void SetDeathHeroId(const std::string& heroId);
    void SetConsumeItemId(int itemId);
    void SetConsumeDistance(int distance);
    void SetConsumeMaxLevel(int maxLevel);
    void SetConsumeCardNum(int cardNum);
    void SetConsumeDiamondNum(int diamondNum);
    void SetConsumePath(int path);
    void SetConsumeHeroId(const std::string& heroId);
    void SetChargeMoney(float money);
    void SetChargeMaxLevel(int maxLevel);
    void SetChargeId(int chargeId);
    void SetChargeLevel(int level);
    void SetChargePath(int path);
    void SetChargeHeroId(const std::string& heroId);
    void SetPageType(int type);
    void SetPageFrom(const std::string& from);
    void SetPageTo(const std::string& To);
    void SetPageRemark(const std::string& remark);

    // Distance and score are cut to whole numbers before they are stored, so 99.9 is recorded as
    // 99.
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds, int coinCollection);
    void SendStartGameLog();
    // Shares the play record with SendStartGameLog; isWin becomes result 1 or 0.
    void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                         int coinCollection);
    void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);
    // Takes no price: the charge is recorded with money 0.
    void SendPaymentLog(bool isBuyItem, int chargeId, int itemIdFor, int consumePath);
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    void SendPageLog(int logType, const std::string& data, const std::string& callback);
};
