/*
 * Passes log values to static methods of a Java class, one call per value and with nothing stored
 * on this side. Init looks the class up and has to run first, because until then Call drops what
 * it is given. Setters, InitLog and SendLog all go through Call, so a missing class silences them
 * alike.
 */
#include "game/sdk/Log_CN.h"

void Log_CN::Init() {
    // A build without the log class simply loses its records.
    mJava = eng::JavaClass::Find(kJavaClass);
}

void Log_CN::Call(const char* method, eng::JavaValue value) {
    if (mJava) mJava.InvokeStatic(method, {std::move(value)});
}

// The Java name is "initLogT", unlike the C++ one. These strings must match the Java methods
// letter for letter.
void Log_CN::InitLog(int logType) {
    Call("initLogT", logType);
}

// Only the type goes over; the setters have already handed their values to Java.
void Log_CN::SendLog(int logType) {
    Call("sendLog", logType);
}

void Log_CN::SetDeathScore(int score) {
    Call("setDeathScore", score);
}

void Log_CN::SetDeathDistance(int distance) {
    Call("setDeathDistance", distance);
}

void Log_CN::SetDeathRoadName(int deadRoadName) {
    Call("setDeathRoadName", deadRoadName);
}

// The spelling in the string is part of the Java lookup, so it can change only together with the
// Java method.
void Log_CN::SetDeathRevieveCount(int revieveCount) {
    Call("setDeathRevieveCount", revieveCount);
}

void Log_CN::SetDeathItemCosts(const std::string& itemCosts) {
    Call("setDeathItemCosts", itemCosts);
}

void Log_CN::SetDeathDiamondNum(int diamondNum) {
    Call("setDeathDiamondNum", diamondNum);
}

void Log_CN::SetDeathResult(int result) {
    Call("setDeathResult", result);
}

void Log_CN::SetDeathItems(const std::string& items) {
    Call("setDeathItems", items);
}

void Log_CN::SetDeathGameStar(int gameStar) {
    Call("setDeathGameStar", gameStar);
}

void Log_CN::SetDeathCoinCollection(int coinCollection) {
    Call("setDeathCoinCollection", coinCollection);
}

void Log_CN::SetDeathGameTime(int gameTime) {
    Call("setDeathGameTime", gameTime);
}

void Log_CN::SetDeathPath(int path) {
    Call("setDeathPath", path);
}

// Sent as text, while SetConsumeItemId sends a number. JNI finds methods by parameter type too, so
// a type changed here must change in Java as well.
void Log_CN::SetDeathHeroId(const std::string& heroId) {
    Call("setDeathHeroId", heroId);
}

void Log_CN::SetConsumeItemId(int itemId) {
    Call("setConsumeItemId", itemId);
}

void Log_CN::SetConsumeDistance(int distance) {
    Call("setConsumeDistance", distance);
}

void Log_CN::SetConsumeMaxLevel(int maxLevel) {
    Call("setConsumeMaxLevel", maxLevel);
}

void Log_CN::SetConsumeCardNum(int cardNum) {
    Call("setConsumeCardNum", cardNum);
}

void Log_CN::SetConsumeDiamondNum(int diamondNum) {
    Call("setConsumeDiamondNum", diamondNum);
}

void Log_CN::SetConsumePath(int path) {
    Call("setConsumePath", path);
}

void Log_CN::SetConsumeHeroId(const std::string& heroId) {
    Call("setConsumeHeroId", heroId);
}

// The one setter that sends a fractional number.
void Log_CN::SetChargeMoney(float money) {
    Call("setChargeMoney", money);
}

void Log_CN::SetChargeMaxLevel(int maxLevel) {
    Call("setChargeMaxLevel", maxLevel);
}

void Log_CN::SetChargeId(int chargeId) {
    Call("setChargeId", chargeId);
}

void Log_CN::SetChargeLevel(int level) {
    Call("setChargeLevel", level);
}

void Log_CN::SetChargePath(int path) {
    Call("setChargePath", path);
}

void Log_CN::SetChargeHeroId(const std::string& heroId) {
    Call("setChargeHeroId", heroId);
}

// Leaving out one of the page setters sends nothing for it, neither zero nor an empty text.
void Log_CN::SetPageType(int type) {
    Call("setPageType", type);
}

void Log_CN::SetPageFrom(const std::string& from) {
    Call("setPageFrom", from);
}

void Log_CN::SetPageTo(const std::string& To) {
    Call("setPageTo", To);
}

void Log_CN::SetPageRemark(const std::string& remark) {
    Call("setPageRemark", remark);
}
