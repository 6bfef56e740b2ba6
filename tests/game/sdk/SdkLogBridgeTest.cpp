/*
 * Checks how the facade's log calls become records on the Java log API, setter by setter. A test
 * starts the facade with a callback, sends a log call and compares the record's type and fields
 * with what the simulated peer stored. Current and highest level come from the callback, 7 and 9
 * for the recording one. Records pile up in the peer, so a test that sends several clears them in
 * between.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/LogApiPeer.h"
#include "game/sdk/VelkorSDK.h"
#include "game/sdk/__LogSender.h"

#include <utility>

using eng::JavaValue;
using Fields = std::vector<std::pair<std::string, JavaValue>>;

namespace {

class SdkLogBridgeTest : public SdkFixture {
protected:
    // Android with the log API, started with the recording callback.
    void Start() {
        UseAndroid();
        VelkorSDK::Init(game);
        peer = eng::LogApiPeer::Current();
        ASSERT_TRUE(peer);
    }
    // The only record sent so far.
    eng::LogApiPeer::Record Only() {
        const auto records = peer->records();
        EXPECT_EQ(records.size(), 1u);
        // The size check above does not stop the test, so an empty list gives a blank record
        // instead of reading a first element that isn't there.
        return records.empty() ? eng::LogApiPeer::Record{} : records.front();
    }

    std::shared_ptr<RecordingSdkCallback> game = std::make_shared<RecordingSdkCallback>();
    std::shared_ptr<eng::LogApiPeer> peer;
};

} // namespace

TEST_F(SdkLogBridgeTest, StartGameSendsALevelRecordFieldByField) {
    Start();
    VelkorSDK::SendStartGameLog();
    const auto record = Only();
    EXPECT_EQ(record.type, 1);
    // The list comparison also fixes the order of the setter calls. The current level 7 travels in
    // setDeathRoadName, and the negative values fill in for results a game that is just starting
    // does not have.
    EXPECT_EQ(record.fields, (Fields{{"setDeathScore", -1},
                                     {"setDeathDistance", -1},
                                     {"setDeathRoadName", 7},
                                     {"setDeathRevieveCount", -1},
                                     {"setDeathCoinCollection", 0},
                                     {"setDeathGameTime", 0},
                                     {"setDeathResult", -100}}));
}

TEST_F(SdkLogBridgeTest, GameOverCutsScoreAndDistanceTowardZero) {
    Start();
    struct Case {
        bool win;
        float distance, score;
        int wantDistance, wantScore, wantResult;
    };
    // Cutting toward zero turns -3.7 into -3 and -0.5 into 0, where rounding down would give -4
    // and -1. Values such as 1e12 stop at the ends of the int range, since a plain cast of them is
    // undefined. The lowest int is written as a subtraction because 2147483648 does not fit an
    // int.
    for (const Case& c : {Case{true, -3.7f, 12.9f, -3, 12, 1}, Case{false, 250.99f, -0.5f, 250, 0, 0},
                          Case{true, 1e12f, -1e12f, 2147483647, -2147483647 - 1, 1}}) {
        // Only() expects a single record, so the previous case's record has to go first.
        peer->ClearRecords();
        VelkorSDK::SendGameOverLog(c.win, 2, c.distance, c.score, 95, 40);
        const auto record = Only();
        EXPECT_EQ(record.Field("setDeathScore"), JavaValue(c.wantScore));
        EXPECT_EQ(record.Field("setDeathDistance"), JavaValue(c.wantDistance));
        EXPECT_EQ(record.Field("setDeathResult"), JavaValue(c.wantResult));
        EXPECT_EQ(record.Field("setDeathRevieveCount"), JavaValue(2));
        EXPECT_EQ(record.Field("setDeathGameTime"), JavaValue(95));
        EXPECT_EQ(record.Field("setDeathCoinCollection"), JavaValue(40));
    }
}

TEST_F(SdkLogBridgeTest, ConsumptionCarriesTheMarkerAndBothLevels) {
    Start();
    VelkorSDK::SendConsumeLog(false, 50, 2, 7, 3);
    const auto record = Only();
    EXPECT_EQ(record.type, 2);
    // The hero id begins with a marker that depends on the flag: 4 for false here, 1 for true
    // below. The current level is sent in setConsumeDistance and the highest one in
    // setConsumeMaxLevel.
    EXPECT_EQ(record.fields, (Fields{{"setConsumeHeroId", "4_7"},
                                     {"setConsumeCardNum", 2},
                                     {"setConsumeItemId", 7},
                                     {"setConsumeDistance", 7},
                                     {"setConsumeDiamondNum", 50},
                                     {"setConsumePath", 3},
                                     {"setConsumeMaxLevel", 9}}));
    peer->ClearRecords();
    VelkorSDK::SendConsumeLog(true, 50, 2, 7, 3);
    EXPECT_EQ(Only().Field("setConsumeHeroId"), JavaValue("1_7"));
}

TEST_F(SdkLogBridgeTest, PageAndChargeRecords) {
    Start();
    VelkorSDK::SendPageLog(false, "Main", "Shop", "m");
    EXPECT_EQ(Only().fields,
              (Fields{{"setPageType", 2}, {"setPageFrom", "Main"}, {"setPageTo", "Shop"}, {"setPageRemark", "m"}}));
    peer->ClearRecords();
    // This record is sent through the log module directly. The flag and the value 101 join to
    // "1_101", and the money field is sent as a float zero because the call takes no amount.
    VelkorSDK::log->SendPaymentLog(true, 13, 101, 4);
    const auto charge = Only();
    EXPECT_EQ(charge.type, 3);
    EXPECT_EQ(charge.fields, (Fields{{"setChargeId", 13},
                                     {"setChargeHeroId", "1_101"},
                                     {"setChargeMoney", 0.f},
                                     {"setChargeLevel", 7},
                                     {"setChargePath", 4},
                                     {"setChargeMaxLevel", 9}}));
}

TEST_F(SdkLogBridgeTest, TheDefaultCallbackReportsLevelOne) {
    UseAndroid();
    VelkorSDK::Init(nullptr);
    // All arguments are 1 as well, so the two level checks below show only that a default callback
    // is enough for a record to be sent.
    VelkorSDK::SendConsumeLog(false, 1, 1, 1, 1);
    const auto records = eng::LogApiPeer::Current()->records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Field("setConsumeDistance"), JavaValue(1));
    EXPECT_EQ(records[0].Field("setConsumeMaxLevel"), JavaValue(1));
}

TEST_F(SdkLogBridgeTest, EditorAndMissingClassSendNothing) {
    UseAndroid();
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    VelkorSDK::Init(game);
    VelkorSDK::SendStartGameLog();
    VelkorSDK::SendPageLog(true, "a", "b", "");
    EXPECT_TRUE(eng::LogApiPeer::Current()->records().empty());
    // The class is looked up in the registry to show that not one method was called on it, which
    // also rules out a record that was begun but never sent.
    EXPECT_EQ(eng::JavaPeerRegistry::Find(eng::LogApiPeer::kClassName)->calls().size(), 0u);
}

TEST_F(SdkLogBridgeTest, WithoutTheLogClassRecordsAreLostQuietly) {
    UseAndroidWithoutDevice();
    VelkorSDK::Init(game);
    // Init writes its own start line at Error level, so the log must be cleared before expecting
    // no errors.
    w.log().Clear();
    VelkorSDK::SendStartGameLog();
    VelkorSDK::SendConsumeLog(true, 1, 2, 3, 4);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0);
}

TEST_F(SdkLogBridgeTest, ARecordThatNeedsTheLevelBeforeInitIsNotSent) {
    UseAndroid();
    // Only the log module is started, so no callback has been installed that could supply the
    // level.
    VelkorSDK::log->Init();
    VelkorSDK::SendStartGameLog();
    EXPECT_TRUE(eng::LogApiPeer::Current()->records().empty());
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "the record is not sent"), 1);
    // The page record needs no level.
    VelkorSDK::SendPageLog(true, "a", "b", "");
    // A count of one also proves that the earlier start record was dropped, not held back and sent
    // later.
    EXPECT_EQ(eng::LogApiPeer::Current()->records().size(), 1u);
}
