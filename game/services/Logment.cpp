/*
 * Takes finished records from the game and passes each one through up to three outlets in turn:
 * the Java log class when it was found, the debug log when showLog is on, and the sink when one is
 * set. The outlets do not depend on each other, so a sink sees records even where there is no Java
 * class. Consume and charge records also get the current top page from LogPageManager at the
 * moment of sending. The static getters work out level numbers from the saved and running game
 * state and need no sender object.
 */
#include "game/services/Logment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/services/LogPageManager.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"

#include <string>
#include <utility>

using namespace eng;

Logment* Logment::self = nullptr;

void Logment::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
    // Looked up once here; the senders test this handle, so before Awake and off mobile they skip
    // the Java part.
    if (Application::isMobilePlatform()) mJavaClass = JavaClass::Find(kLogClass);
}

void Logment::OnDestroy() {
    // A second sender's Awake may already have taken self, and that one must stay registered.
    if (self == this) self = nullptr;
}

template <class... A> void Logment::Call(const char* method, A&&... args) const {
    mJavaClass.CallStatic(method, std::forward<A>(args)...);
}

bool Logment::ShowLog() {
    return InitSet::self && InitSet::self->showLog;
}

// The Java calls form a sequence: initLogT first, then the setters, then sendLogT with the same
// type number. The other senders follow the same pattern, so a new field belongs between the two.
void Logment::setPageGoto(const PageLog& log) {
    if (mJavaClass) {
        Call("initLogT", kPageLogType);
        Call("setPageType", log.type);
        Call("setPageFrom", log.OriPage);
        Call("setPageTo", log.GoalPage);
        Call("setPageRemark", log.remark);
        Call("sendLogT", kPageLogType, std::string());
    }
    if (ShowLog()) Log::Debug("界面跳转:初始界面-", log.OriPage, ",目标界面-", log.GoalPage);
    if (LogmentSink* sink = Sink()) sink->PageSent(log);
}

void Logment::setDeathLog(const DeathLog& log) {
    // Setter names and record fields do not match word for word: setDeathRoadName receives
    // capterLevel and setDeathPath receives hard. Go by the pairs here when adding a field.
    if (mJavaClass) {
        Call("initLogT", kDeathLogType);
        Call("setDeathScore", log.score);
        Call("setDeathDistance", log.distance);
        Call("setDeathRoadName", log.capterLevel);
        Call("setDeathRevieveCount", log.reviveCnt);
        Call("setDeathItemCosts", log.itemConsume);
        Call("setDeathDiamondNum", log.diamond);
        Call("setDeathResult", log.result);
        Call("setDeathItems", log.itemHave);
        Call("setDeathGameStar", log.achieveStar);
        Call("setDeathCoinCollection", log.coinGet);
        Call("setDeathGameTime", log.capterTime);
        Call("setDeathPath", log.hard);
        Call("setDeathHeroId", log.heroProperty);
        Call("sendLogT", kDeathLogType, std::string());
    }
    if (ShowLog()) Log::Debug("结算日志：");
    if (LogmentSink* sink = Sink()) sink->DeathSent(log);
}

void Logment::setConsumeLog(const ConsumeLog& log) {
    // Read outside the Java branch because the debug line prints it too. Instance may create the
    // manager here; its top page is then still -1.
    const int path = LogPageManager::Instance()->TopPageId();
    if (mJavaClass) {
        Call("initLogT", kConsumeLogType);
        Call("setConsumeItemId", log.itemID);
        Call("setConsumeDistance", log.capterLevel);
        Call("setConsumeMaxLevel", log.capterMaxLevel);
        Call("setConsumeCardNum", log.ConsumeCardNum);
        Call("setConsumeDiamondNum", log.consumeDiamond);
        Call("setConsumeHeroId", log.consumeItem);
        Call("setConsumePath", path);
        Call("sendLogT", kConsumeLogType, std::string());
    }
    if (ShowLog()) {
        Log::Debug("消耗日志----itemID：", log.itemID, "名称：", LogmentMgr::GetLogmentItemName(log.itemID), "位置：",
                   path, "消耗数：", log.consumeDiamond, ",consumeHeroId", log.consumeItem);
        Log::Debug(log.ToString());
    }
    if (LogmentSink* sink = Sink()) sink->ConsumeSent(log);
}

void Logment::setCharge(const ChargeLog& log) {
    const int path = LogPageManager::Instance()->TopPageId();
    if (mJavaClass) {
        Call("initLogT", kChargeLogType);
        Call("setChargeMoney", log.chargeCnt);
        Call("setChargeId", log.sdkId);
        Call("setChargeLevel", log.capterLevel);
        Call("setChargeMaxLevel", log.capterMaxLevel);
        Call("setChargeHeroId", log.consumeItem);
        Call("setChargePath", path);
        Call("sendLogT", kChargeLogType, std::string());
    }
    if (ShowLog()) {
        // An sdkId without a catalogue entry yields null, and the line is then written with an
        // empty name.
        const PaymentItem* entry = PaymentData::Find(log.sdkId);
        Log::Debug("充值日志----", entry ? entry->name : std::string(), ",路径:", path, ",ChargeHeroId",
                   log.consumeItem, "关联物品：");
    }
    if (LogmentSink* sink = Sink()) sink->ChargeSent(log);
}

int Logment::GetChapterLevel() {
    const Data* d = Data::self;
    if (!GamePanel::bePanelActive() || !d) return -9999;
    // The sign tells the modes apart: selectChapterI 4 in normal mode gives 5, while wave 12 in
    // endless mode gives -12.
    switch (d->curGameMode) {
    case GameMode::普通模式:
        return d->selectChapterI + 1;
    case GameMode::无尽模式: {
        const EndLessModeMgr* endless = EndLessModeMgr::Instance();
        return endless ? -endless->waveNum : 0;
    }
    default:
        return 0;
    }
}

int Logment::GetChapterMaxLevel() {
    // A savePassChapterI of 3 gives 5, and -1 gives 1, the same answer as when there is no Data
    // yet.
    return Data::self ? Data::self->savePassChapterI + 2 : 1;
}

int Logment::GetCurTankLevel() {
    const Data* d = Data::self;
    // The index is checked against the saved list first, so a selection outside it reports level 0
    // instead of reading past the end.
    if (!d || d->curPlayerI < 0 || d->curPlayerI >= static_cast<int>(d->_savePlayers.size())) return 0;
    return d->_savePlayers[d->curPlayerI].level;
}
