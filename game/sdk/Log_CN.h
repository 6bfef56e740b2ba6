/*
 * Declares the phone's implementation of the ILog interface, with setters grouped by the record
 * they fill: a death, an item use, a charge or a page view. InitLog and SendLog take the record
 * kind as a plain int, while each setter takes one int, float or text. The class keeps no copy of
 * the fields: its only data member is the Java class handle, so field values are not readable back
 * from here.
 */
#pragma once
#include "engine/device/JavaClass.h"
#include "game/sdk/ILog.h"

// The phone's log records: every field goes to the maker's Java log class, one static call each. Without the
// class every operation does nothing.
class Log_CN : public ILog {
public:
    // The full Java name, package included, is what a class lookup needs, so renaming or shrinking
    // that class in the Android build would turn logging off.
    static constexpr const char* kJavaClass = "com.tarvic.gamecenter.sdk.offline.api.LogAPI";

    eng::JavaClass mJava;

    void Init() override;
    void InitLog(int logType) override;
    void SendLog(int logType) override;
    void SetDeathScore(int score) override;
    void SetDeathDistance(int distance) override;
    void SetDeathRoadName(int deadRoadName) override;
    void SetDeathRevieveCount(int revieveCount) override;
    void SetDeathItemCosts(const std::string& itemCosts) override;
    void SetDeathDiamondNum(int diamondNum) override;
    void SetDeathResult(int result) override;
    void SetDeathItems(const std::string& items) override;
    void SetDeathGameStar(int gameStar) override;
    void SetDeathCoinCollection(int coinCollection) override;
    void SetDeathGameTime(int gameTime) override;
    void SetDeathPath(int path) override;
    void SetDeathHeroId(const std::string& heroId) override;
    void SetConsumeItemId(int itemId) override;
    void SetConsumeDistance(int distance) override;
    void SetConsumeMaxLevel(int maxLevel) override;
    void SetConsumeCardNum(int cardNum) override;
    void SetConsumeDiamondNum(int diamondNum) override;
    void SetConsumePath(int path) override;
    void SetConsumeHeroId(const std::string& heroId) override;
    void SetChargeMoney(float money) override;
    void SetChargeMaxLevel(int maxLevel) override;
    void SetChargeId(int chargeId) override;
    void SetChargeLevel(int level) override;
    void SetChargePath(int path) override;
    void SetChargeHeroId(const std::string& heroId) override;
    void SetPageType(int type) override;
    void SetPageFrom(const std::string& from) override;
    void SetPageTo(const std::string& To) override;
    void SetPageRemark(const std::string& remark) override;

private:
    // Taking an eng::JavaValue gives int, float and text fields one common path; `method` is the
    // Java method's name.
    void Call(const char* method, eng::JavaValue value);
};
