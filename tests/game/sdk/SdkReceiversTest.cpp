/*
 * Checks what the user receiver and SDKLinkUI do with texts that the Java side sends to named game
 * objects. A message goes in through eng::JavaBridge::SendMessage, is delivered when the world
 * steps a frame, and ends as a call on a recording callback, a log line or a change in VelkorSDK's
 * static data. The fixture holds two recorders, one given to VelkorSDK::Init and one put on the
 * receiver, so a test can tell which was called. Tests that call the receiver directly need no
 * frame.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaBridge.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/SDKLinkUI.h"
#include "game/sdk/SDKMessage.h"
#include "game/sdk/User.h"
#include "game/sdk/VelkorSDK.h"

using eng::LogLevel;

namespace {

// The compared fields of a GRewardItem, with equality so whole lists can be checked at once. The
// order differs from the message text, which is type, item, count: "1_101_5" starts as {101, 5, 1}
// here.
struct Item {
    int itemId, count, typeId;
    GRewardType type;
    bool operator==(const Item&) const = default;
};

std::vector<Item> Items(const std::vector<GRewardItem>& items) {
    std::vector<Item> out;
    for (const GRewardItem& i : items)
        out.push_back({i.itemId, i.count, i.typeId, i.type});
    return out;
}

// The SDK started on Android; the receiver's own callback records what the messages deliver.
class SdkReceiversTest : public SdkFixture {
protected:
    // The platform is chosen before Init and the receiver is fetched after it. Replacing
    // inf->callback splits the recorders: game stays with the SDK, delivered gets what the
    // receiver passes on.
    SdkReceiversTest() {
        UseAndroid();
        VelkorSDK::Init(game);
        inf = VelkorSDK::user->getInf();
        inf->callback = delivered;
    }
    // A Java message to the user module's receiver, delivered in the next frame.
    void Send(const std::string& method, const std::string& text) {
        eng::JavaBridge::SendMessage(User::kReceiverObject, method, text);
        w.Step();
    }

    std::shared_ptr<RecordingSdkCallback> game = std::make_shared<RecordingSdkCallback>();
    std::shared_ptr<RecordingSdkCallback> delivered = std::make_shared<RecordingSdkCallback>();
    SDKCallbackInf* inf = nullptr;
};

} // namespace

TEST_F(SdkReceiversTest, ARewardMessageBecomesItemsInEntryOrder) {
    // Each entry reads type_item_count. Type 1 with item 101 adds an item, while type 3 with item
    // -1 becomes 开启全关卡, so the minus sign must survive the split.
    const std::string data = R"({"status":1,"data":["1_101_5","3_-1_0"]})";
    Send("giveUserReward", data);
    ASSERT_EQ(delivered->serverData.size(), 1u);
    EXPECT_EQ(delivered->serverData[0].data, data);
    EXPECT_EQ(Items(delivered->serverData[0].items),
              (std::vector<Item>{{101, 5, 1, GRewardType::添加物品}, {-1, 0, 3, GRewardType::开启全关卡}}));
    EXPECT_TRUE(w.log().Contains("SDKCallbackInf giveUserReward:" + data));
    EXPECT_TRUE(game->serverData.empty());
}

TEST_F(SdkReceiversTest, RewardKindsFollowTheKindAndItemNumbers) {
    // The status may be text or a number. An item part that is no number reads as 0, so "2_x_3" is
    // kept as item 0, count 3. For type 3 the item decides the kind. An unknown type such as 9 is
    // still delivered, and a fourth part is ignored.
    inf->giveUserReward(R"({"status":"1","data":["2_x_3","3_0_1","3_1_9","3_7_1","9_1_1","1_5_2_extra"]})");
    ASSERT_EQ(delivered->serverData.size(), 1u);
    EXPECT_EQ(Items(delivered->serverData[0].items), (std::vector<Item>{{0, 3, 2, GRewardType::升级物品},
                                                                        {0, 1, 3, GRewardType::解锁后面关卡},
                                                                        {1, 9, 3, GRewardType::解锁到指定关卡},
                                                                        {7, 1, 3, GRewardType::添加物品},
                                                                        {1, 1, 9, GRewardType::类型未知},
                                                                        {5, 2, 1, GRewardType::添加物品}}));
}

TEST_F(SdkReceiversTest, EntriesThatAreNotTextsAreSkippedWithAReasonAndTheRestDelivered) {
    inf->giveUserReward(R"({"status":1,"data":[7,"1_101_5",{"id":"1_1_1"},null,"2_3_1",["1_1_1"]]})");
    ASSERT_EQ(delivered->serverData.size(), 1u);
    EXPECT_EQ(Items(delivered->serverData[0].items),
              (std::vector<Item>{{101, 5, 1, GRewardType::添加物品}, {3, 1, 2, GRewardType::升级物品}}));
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "is not a text; skipped"), 4) << w.log().Dump();
}

TEST_F(SdkReceiversTest, RewardMessagesThatBreakTheRulesDeliverNothing) {
    // An entry with two parts, "1_2", refuses the whole message, "1_1_1" included, unlike a
    // non-text entry, which is merely skipped. When skipping leaves no item, as with [7,null], the
    // callback is not called with an empty list either.
    for (const char* data :
         {R"({"status":0,"data":["1_1_1"]})", R"({"status":"0","data":["1_1_1"]})", R"({"data":["1_1_1"]})",
          R"({"status":1})", R"({"status":1,"data":"1_1_1"})", R"({"status":1,"data":["1_1_1","1_2"]})",
          R"({"status":1,"data":[7,null]})", "[1]", "not json", ""}) {
        SCOPED_TRACE(data);
        inf->giveUserReward(data);
        EXPECT_TRUE(delivered->serverData.empty());
    }
    EXPECT_EQ(w.log().Count(LogLevel::Error, "解析出来的数据 = "), 2);
}

TEST_F(SdkReceiversTest, WithoutItsCallbackAMessageEndsAfterItsLogLine) {
    // With no callback on the receiver the message is logged and then dropped; it does not fall
    // back to the callback given to Init.
    inf->callback.reset();
    Send("giveUserReward", R"({"status":1,"data":["1_1_1"]})");
    Send("onMailCountChanged", "3");
    EXPECT_TRUE(w.log().Contains("SDKCallbackInf onMailCountChanged:3"));
    EXPECT_TRUE(game->mailCounts.empty());
    EXPECT_TRUE(game->serverData.empty());
}

TEST_F(SdkReceiversTest, DeductionsMailCountsModesAndPages) {
    Send("reduceUserItems", "12_3");
    // A deduction reads item_count, so "12_3" is item 12, count 3, typeId 0. A missing count or an
    // empty text is dropped, and so is "x_3": here x does not turn into 0 as it does in a reward.
    Send("reduceUserItems", "12");
    Send("reduceUserItems", "x_3");
    Send("reduceUserItems", "");
    ASSERT_EQ(delivered->serverData.size(), 1u);
    EXPECT_EQ(delivered->serverData[0].data, "12_3");
    EXPECT_EQ(Items(delivered->serverData[0].items), (std::vector<Item>{{12, 3, 0, GRewardType::消耗物品}}));

    Send("onMailCountChanged", "4");
    Send("onMailCountChanged", "four");
    Send("UseUIMode", "2");
    Send("UseUIMode", "");
    Send("jumpPage", "shop");
    EXPECT_EQ(delivered->mailCounts, std::vector<int>{4});
    EXPECT_EQ(delivered->uiModes, std::vector<int>{2});
    EXPECT_EQ(delivered->jumps, std::vector<std::string>{"shop"});
    EXPECT_TRUE(w.log().Contains("SDKCallbackInf jumpPage : shop"));

    Send("commonMethod", R"({"method":"open","param":{"a":1}})");
    EXPECT_TRUE(w.log().Contains(R"(SDKCallbackInf commonMethod:open,{"a":1})"));
}

TEST_F(SdkReceiversTest, ControlDataFillsTheServerParameters) {
    std::vector<std::string> events;
    VelkorSDK::AddOnGotPackageListDataEvent([&](const std::string& s) { events.push_back(s); });
    // Values are stored as text: "1" loses its quotes, the nested object stays as JSON and the
    // number 3 becomes "3". The empty key is left out.
    const std::string first = R"({"param":{"a":"1","b":{"x":2},"":"skipped","c":3}})";
    Send("onGotPackListData", first);
    EXPECT_EQ(VelkorSDK::serverDynamicData,
              (std::map<std::string, std::string>{{"a", "1"}, {"b", R"({"x":2})"}, {"c", "3"}}));
    EXPECT_TRUE(VelkorSDK::GetServerParamB("a", false));
    EXPECT_EQ(VelkorSDK::serverControlData, first);
    EXPECT_TRUE(w.log().Contains("a=> 1"));

    // Later messages overwrite key by key; an empty one changes nothing but still reaches the listeners.
    Send("onGotPackListData", R"({"param":{"a":"0"}})");
    Send("onGotPackListData", "");
    EXPECT_EQ(VelkorSDK::serverDynamicData.at("a"), "0");
    EXPECT_EQ(VelkorSDK::serverDynamicData.at("c"), "3");
    EXPECT_EQ(VelkorSDK::serverControlData, R"({"param":{"a":"0"}})");
    EXPECT_EQ(events, (std::vector<std::string>{first, R"({"param":{"a":"0"}})", ""}));
    EXPECT_EQ(w.log().Count(LogLevel::Error, "call event"), 3);
}

TEST_F(SdkReceiversTest, ABadControlParameterStopsTheMessage) {
    int events = 0;
    VelkorSDK::AddOnGotPackageListDataEvent([&](const std::string&) { ++events; });
    // Parameters are stored in order until one fails: k1 stays, the null at k2 ends the work, and
    // k3 is not reached.
    inf->onGotPackListData(R"({"param":{"k1":"1","k2":null,"k3":"3"}})");
    EXPECT_EQ(VelkorSDK::serverDynamicData, (std::map<std::string, std::string>{{"k1", "1"}}));
    // The raw text is kept even though an array is refused as param, so serverControlData changes
    // while the listeners stay quiet.
    inf->onGotPackListData(R"({"param":[1,2]})");
    EXPECT_EQ(VelkorSDK::serverControlData, R"({"param":[1,2]})");
    EXPECT_EQ(events, 0);
    // Not an object, or no "param": stored as the control text, and the listeners run.
    inf->onGotPackListData("plain text");
    inf->onGotPackListData(R"({"other":1})");
    EXPECT_EQ(events, 2);
}

TEST_F(SdkReceiversTest, GiftCodeRefusalsShowATipAndGrantsGoOnAsRewards) {
    for (const char* data : {"", "not json", R"({"status":"0"})", R"({"status":0,"data":["1_1_1"]})"}) {
        SCOPED_TRACE(data);
        game->tips.clear();
        Send("onGotCDKey", data);
        EXPECT_EQ(game->tips, std::vector<std::string>{"Invalid Code"});
    }
    game->tips.clear();
    // A missing status is not read as 0: there is no tip, but no reward either, although the data
    // is well formed.
    Send("onGotCDKey", R"({"data":["1_1_1"]})");
    EXPECT_TRUE(game->tips.empty());
    EXPECT_TRUE(delivered->serverData.empty());

    // A grant takes the reward path and ends at the receiver's callback, while the tips above went
    // to the one given to Init.
    Send("onGotCDKey", R"({"status":1,"data":["1_2_3"]})");
    ASSERT_EQ(delivered->serverData.size(), 1u);
    EXPECT_EQ(Items(delivered->serverData[0].items), (std::vector<Item>{{2, 3, 1, GRewardType::添加物品}}));
}

TEST_F(SdkReceiversTest, TheFirstLinkReceiverStaysAndForwardsToTheUserModule) {
    // The first component renames its object to SDKLinkUI, the name the messages below are sent
    // to. The second leaves its object's name alone and does not replace Instance().
    eng::GameObject* first = w.Create("LinkA");
    first->AddComponent<SDKLinkUI>();
    eng::GameObject* second = w.Create("LinkB");
    second->AddComponent<SDKLinkUI>();
    EXPECT_EQ(first->name(), "SDKLinkUI");
    EXPECT_EQ(second->name(), "LinkB");
    EXPECT_EQ(SDKLinkUI::Instance(), first->GetComponent<SDKLinkUI>());

    eng::JavaBridge::SendMessage("SDKLinkUI", "AddItem", R"({"status":1,"data":["1_8_1"]})");
    eng::JavaBridge::SendMessage("SDKLinkUI", "reduceUserItems", "8_1");
    eng::JavaBridge::SendMessage("SDKLinkUI", "getNeverReadMailNum", "");
    // One frame delivers the three messages in the order sent, so the deduction is at index 1,
    // behind the reward.
    w.Step();
    ASSERT_EQ(delivered->serverData.size(), 2u);
    EXPECT_EQ(delivered->serverData[1].items[0].type, GRewardType::消耗物品);
    EXPECT_EQ(game->mailCounts, std::vector<int>{0}) << "the phone build has no mail count";

    std::vector<std::string> ranks;
    SDKLinkUI::Instance()->uploadRankCB = [&](const std::string& s) { ranks.push_back(s); };
    eng::JavaBridge::SendMessage("SDKLinkUI", "OnUploadRankScoreResultReceiver", "ok");
    eng::JavaBridge::SendMessage("SDKLinkUI", "OnGetRankDataResultReceiver", "ignored");
    w.Step();
    EXPECT_EQ(ranks, std::vector<std::string>{"ok"});
}

TEST_F(SdkReceiversTest, LinkReceiverIsAddedOnDemandAndReportsStorageRefusals) {
    // CheckEnv adds the component to an object named SDKLinkUI but does not create that object, so
    // Instance() stays null here.
    SDKLinkUI::CheckEnv();
    EXPECT_EQ(SDKLinkUI::Instance(), nullptr);
    eng::GameObject* link = w.Create("SDKLinkUI");
    SDKLinkUI::CheckEnv();
    ASSERT_EQ(SDKLinkUI::Instance(), link->GetComponent<SDKLinkUI>());

    eng::JavaBridge::SendMessage("SDKLinkUI", "RefuseStoragePermission", "");
    w.Step();
    EXPECT_TRUE(VelkorSDK::isAlreadyRefuseStoragePermission);
    int runs = 0;
    // Adding a listener after a refusal has arrived calls it at once; the later refusal calls it
    // again, which makes two runs.
    VelkorSDK::AddOnRefuseStoragePermissionEvent([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    eng::JavaBridge::SendMessage("SDKLinkUI", "RefuseStoragePermission", "");
    w.Step();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "RefuseStoragePermission>>>>"), 2);

    eng::Object::Destroy(link);
    w.Step();
    EXPECT_EQ(SDKLinkUI::Instance(), nullptr);
}

TEST_F(SdkReceiversTest, GenericMessagesKeepStatusDataAndTheRest) {
    const SDKMessage m = SDKMessage::Parse(R"({"status":"2","data":"d","x":1,"y":"why"})");
    EXPECT_EQ(m.status, 2);
    EXPECT_EQ(m.data, "d");
    EXPECT_EQ(m.tryGet("x", "-"), "1");
    EXPECT_EQ(m.tryGet("z", "-"), "-");
    // A missing status gives -1, while one that cannot be read as a number gives 0. Text that is
    // not an object, as below, gives -1 and no values at all.
    EXPECT_EQ(SDKMessage::Parse(R"({"data":"d"})").status, -1);
    EXPECT_EQ(SDKMessage::Parse(R"({"status":"ok"})").status, 0);
    const SDKMessage empty = SDKMessage::Parse("[]");
    EXPECT_EQ(empty.status, -1);
    EXPECT_FALSE(empty.values);
}

// The boot scene holds the objects the Java side answers by name, and they stay through scene loads.
TEST(SdkSceneReceivers, TheBootSceneHoldsTheNamedReceiversForTheWholeRun) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    // Finding the objects after Boot alone would prove nothing about staying; a second scene has
    // to load first.
    ASSERT_TRUE(w.LoadScene("Clear"));
    for (const char* name : {"SarnAdResultCallback", "SarnPing", "VelkorSDK_StringCallback", "OnShareResult"})
        EXPECT_NE(eng::GameObject::Find(name), nullptr) << name;
}
