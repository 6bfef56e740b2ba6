/*
 * Declares a record that is filled one field at a time, with setters in four groups by prefix:
 * Death, Consume, Charge and Page. Apart from the destructor and the shared static printNotImpl,
 * everything is pure virtual, so an implementation must supply each setter even for kinds of
 * record it does not use.
 */
#pragma once
#include <string>

// A log record implementation: InitLog opens a record of a kind, the setters fill it and SendLog sends it.
class ILog {
public:
    // Virtual, so an implementation can be deleted through an ILog pointer.
    virtual ~ILog() = default;
    virtual void Init() = 0;
    virtual void InitLog(int logType) = 0;
    // The kind is passed again here, and the interface itself does not tie it to the one given to
    // InitLog.
    virtual void SendLog(int logType) = 0;
    virtual void SetDeathScore(int score) = 0;
    virtual void SetDeathDistance(int distance) = 0;
    // The road is passed as a number, unlike the item and hero fields of this group, which are
    // text.
    virtual void SetDeathRoadName(int deadRoadName) = 0;
    virtual void SetDeathRevieveCount(int revieveCount) = 0;
    virtual void SetDeathItemCosts(const std::string& itemCosts) = 0;
    virtual void SetDeathDiamondNum(int diamondNum) = 0;
    virtual void SetDeathResult(int result) = 0;
    virtual void SetDeathItems(const std::string& items) = 0;
    virtual void SetDeathGameStar(int gameStar) = 0;
    virtual void SetDeathCoinCollection(int coinCollection) = 0;
    virtual void SetDeathGameTime(int gameTime) = 0;
    virtual void SetDeathPath(int path) = 0;
    virtual void SetDeathHeroId(const std::string& heroId) = 0;
    virtual void SetConsumeItemId(int itemId) = 0;
    virtual void SetConsumeDistance(int distance) = 0;
    virtual void SetConsumeMaxLevel(int maxLevel) = 0;
    virtual void SetConsumeCardNum(int cardNum) = 0;
    virtual void SetConsumeDiamondNum(int diamondNum) = 0;
    virtual void SetConsumePath(int path) = 0;
    virtual void SetConsumeHeroId(const std::string& heroId) = 0;
    // Money is the one fractional value; the other setters take an int or a string.
    virtual void SetChargeMoney(float money) = 0;
    virtual void SetChargeMaxLevel(int maxLevel) = 0;
    virtual void SetChargeId(int chargeId) = 0;
    virtual void SetChargeLevel(int level) = 0;
    virtual void SetChargePath(int path) = 0;
    virtual void SetChargeHeroId(const std::string& heroId) = 0;
    virtual void SetPageType(int type) = 0;
    virtual void SetPageFrom(const std::string& from) = 0;
    virtual void SetPageTo(const std::string& To) = 0;
    virtual void SetPageRemark(const std::string& remark) = 0;

    // Writes `method` + "方法在平台(" + the platform name + ")没有实现" to the error log.
    static void printNotImpl(const std::string& method);
};
