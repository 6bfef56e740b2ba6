/*
 * Sends page, level-result, consumption and charge records through the Logment component and
 * checks where they arrive. There are two ends to look at: the calls recorded on the simulated
 * Java log class, and the lists of the watcher installed with Logment::SetSink. On Android with
 * the class present both ends are served; in the editor, or on a phone without that class, only
 * the watcher is. Tests that leave the fixture's default set-up choose the platform first and then
 * build a new Logment, since the component is tied to what it finds at that point.
 */
#include "tests/game/services/AnalyticsFixture.h"

#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/SimulatedDevice.h"

using eng::JavaValue;
using Fields = AnalyticsFixture::Fields;

namespace {

class AnalyticsSenderTest : public AnalyticsFixture {
protected:
    AnalyticsSenderTest() {
        // The literals expected in the first test rest on these values; the 60 diamonds, for
        // instance, return as setDeathDiamondNum. A change here needs a matching change there.
        data->_savePlayers[0].level = 4;
        data->savePassChapterI = 2;
        data->selectChapterI = 1;
        data->saveDiamond = 60;
    }
    // One record of each kind, in the order page, level result, consumption, charge.
    void SendOneOfEach() {
        // The HUD is up only while the level result is sent. The consumption and the charge go out
        // after it is hidden, and their setConsumeDistance and setChargeLevel are expected to be
        // -9999.
        logment->setPageGoto(PageLog(PageEnum::Page_Btn, "礼包", LogmentPathEnum::Path_Vip));
        ShowHud(true);
        // In the Java record "0_0" becomes setDeathItemCosts, 2 setDeathGameStar, 300
        // setDeathCoinCollection and 80 setDeathGameTime.
        logment->setDeathLog(DeathLog(0, 1, "0_0", 1, 2, 300, 80));
        ShowHud(false);
        logment->setConsumeLog(ConsumeLog(102, CostTypeEnum::Cost_Diamond, 3, ItemTypeEnum::Item_Buy));
        // Only the pay point, 13, is given. The price of 12 and the item id 22 seen in the
        // expected record come from the payment catalogue's entry for that point.
        logment->setCharge(ChargeLog(13, 1));
    }
};

} // namespace

TEST_F(AnalyticsSenderTest, EachRecordReachesTheLogClassFieldByFieldInItsOrder) {
    UseAndroid();
    SendOneOfEach();
    const auto records = Records();
    // Stops the test here on a wrong count, because the checks below index up to records[3].
    ASSERT_EQ(records.size(), 4u);
    for (const auto& r : records) {
        EXPECT_EQ(r.sentBy, "sendLogT") << r.type;
        EXPECT_EQ(r.texts, std::vector<std::string>{""}) << r.type;
    }
    EXPECT_EQ(records[0].type, 8);
    // The call passes only the target page as text; the names of the page left and of the path are
    // filled in on the way.
    EXPECT_EQ(
        records[0].fields,
        (Fields{{"setPageType", 2}, {"setPageFrom", "主界面"}, {"setPageTo", "礼包"}, {"setPageRemark", "特权界面"}}));
    EXPECT_EQ(records[1].type, 1);
    // Most values are literals, but setDeathItems is asked from the same save data, so that field
    // checks agreement with GetPlayerHasItems and not a fixed string.
    EXPECT_EQ(records[1].fields, (Fields{{"setDeathScore", 0},
                                         {"setDeathDistance", 0},
                                         {"setDeathRoadName", 2},
                                         {"setDeathRevieveCount", 1},
                                         {"setDeathItemCosts", "0_0"},
                                         {"setDeathDiamondNum", 60},
                                         {"setDeathResult", 1},
                                         {"setDeathItems", data->GetPlayerHasItems(false)},
                                         {"setDeathGameStar", 2},
                                         {"setDeathCoinCollection", 300},
                                         {"setDeathGameTime", 80},
                                         {"setDeathPath", 0},
                                         {"setDeathHeroId", "11_4_0_0_0_0_0_0_1"}}));
    // No page was counted: the path is the fresh manager's -1.
    EXPECT_EQ(records[2].type, 2);
    EXPECT_EQ(records[2].fields, (Fields{{"setConsumeItemId", 102},
                                         {"setConsumeDistance", -9999},
                                         {"setConsumeMaxLevel", 4},
                                         {"setConsumeCardNum", 1},
                                         {"setConsumeDiamondNum", 3},
                                         {"setConsumeHeroId", "1_102_1_0_4_1"},
                                         {"setConsumePath", -1}}));
    EXPECT_EQ(records[3].type, 3);
    EXPECT_EQ(records[3].fields, (Fields{{"setChargeMoney", 12.f},
                                         {"setChargeId", 13},
                                         {"setChargeLevel", -9999},
                                         {"setChargeMaxLevel", 4},
                                         {"setChargeHeroId", "1_22_1_0_4_1"},
                                         {"setChargePath", -1}}));
    // Nothing failed on the way (types and the open-record protocol).
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "LogAPI"), 0) << w.log().Dump();
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "Java call failed"), 0) << w.log().Dump();
}

// The UI path is set to the shop as a decoy. With pages 15 and 21 added the top is 21, after
// removing 21 it is 15, and each record must carry the top at the moment it is sent.
TEST_F(AnalyticsSenderTest, ConsumptionAndChargeCarryTheTopPageNotTheUiPath) {
    UseAndroid();
    LogPageManager* pages = LogPageManager::Instance();
    LogmentMgr::changeUIPath(LogmentPathEnum::Path_Shop, true);
    pages->Add(15);
    pages->Add(21);
    logment->setConsumeLog(ConsumeLog(102, CostTypeEnum::Cost_Coins, 1, ItemTypeEnum::Item_Buy));
    pages->Remove(21);
    logment->setCharge(ChargeLog(13, 1));
    pages->Remove(15);
    logment->setCharge(ChargeLog(13, 1));
    const auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Field("setConsumePath"), JavaValue(21));
    EXPECT_EQ(records[1].Field("setChargePath"), JavaValue(15));
    // A page stack that has been emptied gives 0, unlike the -1 of a manager that has not counted
    // a page yet.
    EXPECT_EQ(records[2].Field("setChargePath"), JavaValue(0));
}

TEST_F(AnalyticsSenderTest, EditorMakesNoJavaCallsAndPrintsTheDebugLinesUnderTheSwitch) {
    // The Java side exists but the editor never reaches it.
    eng::RegisterSimulatedDevice();
    // Built after the peer is registered, so that the absence of calls cannot be put down to a
    // class that was not there yet.
    logment = w.Create("Logment")->AddComponent<Logment>();
    SendOneOfEach();
    EXPECT_EQ(eng::JavaPeerRegistry::Find(eng::LogApiPeer::kClassName)->calls().size(), 0u);
    // These lines depend on showLog still being off during the first round of records.
    EXPECT_FALSE(w.log().Contains("界面跳转"));
    EXPECT_FALSE(w.log().Contains("结算日志"));
    EXPECT_FALSE(w.log().Contains("消耗日志"));
    EXPECT_FALSE(w.log().Contains("充值日志"));

    initSet->showLog = true;
    // The same four records go out again with the switch on. Each line must then appear exactly
    // once, and the watcher must hold two of each kind, one per round.
    SendOneOfEach();
    EXPECT_EQ(eng::JavaPeerRegistry::Find(eng::LogApiPeer::kClassName)->calls().size(), 0u);
    for (const char* line : {"界面跳转:初始界面-主界面,目标界面-礼包", "结算日志：",
                             "消耗日志----itemID：102名称：金币卡位置：-1消耗数：3,consumeHeroId1_102_1_0_4_1",
                             "充值日志----130钻石,路径:-1,ChargeHeroId1_22_1_0_4_1关联物品："})
        EXPECT_EQ(w.log().Count(eng::LogLevel::Debug, line), 1) << line << "\n" << w.log().Dump();
    // Both sends reached the watcher all the same.
    EXPECT_EQ(analytics.pageLogs.size(), 2u);
    EXPECT_EQ(analytics.deathLogs.size(), 2u);
    EXPECT_EQ(analytics.consumeLogs.size(), 2u);
    EXPECT_EQ(analytics.chargeLogs.size(), 2u);
}

TEST_F(AnalyticsSenderTest, AndroidWithoutTheLogClassKeepsGoing) {
    // No simulated device is registered here, so the new component finds no Java class and
    // mJavaClass stays empty.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    logment = w.Create("Logment")->AddComponent<Logment>();
    EXPECT_FALSE(logment->mJavaClass);
    SendOneOfEach();
    // The charge is the last record of the sequence, so its arrival shows that the three sends
    // before it returned normally.
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
}

// The sender keeps nothing itself: a record reaches the watcher installed when it is sent, in order, and with no
// watcher it is only sent.
TEST_F(AnalyticsSenderTest, RecordsReachTheWatcherInOrderAndNothingIsKeptWithoutOne) {
    // The item id serves as the mark by which each record is recognised in the watcher's list.
    auto consume = [this](int id) {
        logment->setConsumeLog(ConsumeLog(id, CostTypeEnum::Cost_Coins, 1, ItemTypeEnum::Item_Buy));
    };
    consume(10);
    consume(11);
    // With no watcher installed, record 12 is dropped for the watcher and not held back for a
    // later one.
    Logment::SetSink(nullptr);
    consume(12);
    // The same object is installed again, so its list still holds 10 and 11, and 13 follows them
    // directly.
    Logment::SetSink(&analytics);
    consume(13);
    std::vector<int> ids;
    for (const ConsumeLog& log : analytics.consumeLogs)
        ids.push_back(log.itemID);
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 13}));
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
}
