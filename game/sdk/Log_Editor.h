/*
 * Gives each log operation an empty inline body, so game code can log through ILog without testing
 * where it runs. There is no state, so the calls may come in any order and nothing is carried from
 * InitLog to SendLog. The parameters are unnamed because they are unused. When ILog gains a pure
 * virtual method, this class needs an empty override too, or it becomes abstract and can no longer
 * be created.
 */
#pragma once
#include "game/sdk/ILog.h"

// The editor's log records go nowhere.
class Log_Editor : public ILog {
public:
    void Init() override {}
    void InitLog(int) override {}
    void SendLog(int) override {}
    void SetDeathScore(int) override {}
    void SetDeathDistance(int) override {}
    void SetDeathRoadName(int) override {}
    void SetDeathRevieveCount(int) override {}
    void SetDeathItemCosts(const std::string&) override {}
    void SetDeathDiamondNum(int) override {}
    void SetDeathResult(int) override {}
    void SetDeathItems(const std::string&) override {}
    void SetDeathGameStar(int) override {}
    void SetDeathCoinCollection(int) override {}
    void SetDeathGameTime(int) override {}
    void SetDeathPath(int) override {}
    void SetDeathHeroId(const std::string&) override {}
    void SetConsumeItemId(int) override {}
    void SetConsumeDistance(int) override {}
    void SetConsumeMaxLevel(int) override {}
    void SetConsumeCardNum(int) override {}
    void SetConsumeDiamondNum(int) override {}
    void SetConsumePath(int) override {}
    void SetConsumeHeroId(const std::string&) override {}
    void SetChargeMoney(float) override {}
    void SetChargeMaxLevel(int) override {}
    void SetChargeId(int) override {}
    void SetChargeLevel(int) override {}
    void SetChargePath(int) override {}
    void SetChargeHeroId(const std::string&) override {}
    void SetPageType(int) override {}
    void SetPageFrom(const std::string&) override {}
    void SetPageTo(const std::string&) override {}
    void SetPageRemark(const std::string&) override {}
};
