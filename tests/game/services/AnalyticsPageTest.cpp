/*
 * Covers two records of what is on screen. Opened panels push their path on a stack, and a PageLog
 * takes its origin page from the top of it. Separately, LogPageManager keeps the list of shown
 * pages and a count of showings per page; a flush or an application pause sends the counts as one
 * JSON text and clears them. Sending depends on the platform and the network, so most sending
 * tests first go through UseAndroidOnline.
 */
#include "tests/game/services/AnalyticsFixture.h"

#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "game/services/LogPage.h"
#include "game/ui/UIMgrControl.h"

using eng::Application;
using eng::LogLevel;
using eng::NetworkReachability;

namespace {

class AnalyticsPageTest : public AnalyticsFixture {
protected:
    // A shown panel with the analytics page `path`, as the panel framework opens it.
    eng::GameObject* OpenPanel(LogmentPathEnum path) {
        eng::GameObject* go = w.Create("Panel" + std::to_string(static_cast<int>(path)));
        // The object stays inactive until pathEnum is set, because activation is what puts the
        // path on the stack; an active object would open with the default path.
        go->SetActive(false);
        go->AddComponent<UIMgrControl>()->pathEnum = path;
        go->SetActive(true);
        return go;
    }
    // A counted page, shown.
    eng::GameObject* ShowPage(int pageId, const std::string& name = "Page") {
        eng::GameObject* go = w.Create(name);
        // As in OpenPanel, the id must be in place before activation, when the page counts itself.
        go->SetActive(false);
        go->AddComponent<LogPage>()->pageId = pageId;
        go->SetActive(true);
        return go;
    }
    // The page-show records sent so far.
    std::vector<eng::LogApiPeer::Record> PageRecords() const {
        std::vector<eng::LogApiPeer::Record> out;
        // The log class records other kinds of sends too, so the page records are picked out by
        // the sending method.
        for (auto& r : Records())
            if (r.sentBy == "sendPageLogT") out.push_back(r);
        return out;
    }
    // SetOnline comes last because it also sets the store channel's network answer, which needs
    // the simulated device to be registered.
    void UseAndroidOnline() {
        UseAndroid();
        initSet->beInter = true;
        SetOnline(true);
    }
};

} // namespace

TEST_F(AnalyticsPageTest, PanelsKeepThePathStackAndPageRecordsTakeTheirOriginFromItsTop) {
    // Nothing open: the main menu.
    EXPECT_EQ(LogmentMgr::getCurUIPath(), LogmentPathEnum::Path_MainMenu);
    EXPECT_EQ(PageLog().OriPage, "主界面");
    const PageLog bare;
    EXPECT_EQ(bare.type, 0);
    EXPECT_EQ(bare.GoalPage, "");
    EXPECT_EQ(bare.remark, "");

    eng::GameObject* shop = OpenPanel(LogmentPathEnum::Path_Shop);
    // A panel without a path leaves the stack alone, so it does not appear in the list below.
    OpenPanel(LogmentPathEnum::NONE);
    eng::GameObject* vip = OpenPanel(LogmentPathEnum::Path_Vip1);
    EXPECT_EQ(tables->uiPathList,
              (std::vector<LogmentPathEnum>{LogmentPathEnum::Path_Shop, LogmentPathEnum::Path_Vip1}));
    // The origin comes from the top of the stack, here the VIP panel, while the remark is the name
    // of the path passed as the third argument.
    const PageLog onVip(PageEnum::Page_Btn, "礼包", LogmentPathEnum::Path_YSQ);
    EXPECT_EQ(onVip.type, 2);
    EXPECT_EQ(onVip.OriPage, "黄金特权界面");
    EXPECT_EQ(onVip.GoalPage, "礼包");
    EXPECT_EQ(onVip.remark, "红包礼包界面");

    vip->SetActive(false);
    EXPECT_EQ(PageLog(PageEnum::Page_Change, "x", LogmentPathEnum::NONE).OriPage, "商城界面");
    // A pop drops the last page whatever page is named.
    LogmentMgr::changeUIPath(LogmentPathEnum::Path_Vip3, false);
    EXPECT_EQ(LogmentMgr::getCurUIPath(), LogmentPathEnum::Path_MainMenu);
    // Popping an empty stack is allowed and leaves it empty.
    LogmentMgr::changeUIPath(LogmentPathEnum::Path_Vip3, false);
    EXPECT_TRUE(tables->uiPathList.empty());
    // The shop's entry was already taken by the pop above, so hiding the shop pops an empty stack
    // once more.
    shop->SetActive(false);
    EXPECT_TRUE(tables->uiPathList.empty());

    // The field-by-field form.
    PageLog built;
    built.SetPageLogType(PageEnum::Page_Btn);
    built.SetGoalPage("VIP");
    built.SetRemark("m");
    EXPECT_EQ(built.type, 2);
    EXPECT_EQ(built.GoalPage, "VIP");
    EXPECT_EQ(built.remark, "m");
    // A page the table lacks has no name.
    EXPECT_EQ(PageLog(PageEnum::Page_Change, "x", static_cast<LogmentPathEnum>(40)).remark, "");
}

TEST_F(AnalyticsPageTest, CountsGoOutAsOneJsonInOrderOfFirstCountThenNothing) {
    UseAndroidOnline();
    LogPageManager* m = LogPageManager::Instance();
    // Page 7 three times, page 2 once in between: first count decides the order, not the id.
    m->Add(7);
    m->Add(2);
    // Remove takes the page off the shown list but does not lower its count. Page 7 is added three
    // times in all and so counts 3, while the list goes 7; 7, 2; 2; 2, 7; 2, 7, 7.
    m->Remove(7);
    m->Add(7);
    m->Add(7);
    EXPECT_EQ(m->Counts(), (std::vector<std::pair<int, int>>{{7, 3}, {2, 1}}));
    m->Flush();
    auto records = PageRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, 10);
    EXPECT_TRUE(records[0].fields.empty());
    const std::string json = R"({"logid":10,"data":"7_3,2_1"})";
    EXPECT_EQ(records[0].texts, (std::vector<std::string>{json, ""}));
    EXPECT_EQ(w.log().Count(LogLevel::Debug, "界面展示日志:" + json), 1) << w.log().Dump();

    // The first flush cleared the counts, and an empty set of counts produces no record.
    m->Flush();
    EXPECT_EQ(PageRecords().size(), 1u);
    EXPECT_TRUE(m->Counts().empty());
    // Shown pages stay shown across a send.
    EXPECT_EQ(m->Pages(), (std::vector<int>{2, 7, 7}));
}

TEST_F(AnalyticsPageTest, PausingTheApplicationSendsTheCounts) {
    UseAndroidOnline();
    LogPageManager::Instance()->Add(5);
    Application::Pause(true);
    w.Step();
    auto records = PageRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].texts.at(0), R"({"logid":10,"data":"5_1"})");
    // Coming back sends nothing.
    LogPageManager::Instance()->Add(6);
    Application::Pause(false);
    w.Step();
    EXPECT_EQ(PageRecords().size(), 1u);
}

TEST_F(AnalyticsPageTest, WithoutNetworkCountsWaitForALaterSend) {
    // Editor without the network switch: nothing is sent and nothing is lost.
    LogPageManager* m = LogPageManager::Instance();
    m->Add(3);
    m->Flush();
    EXPECT_EQ(m->Counts(), (std::vector<std::pair<int, int>>{{3, 1}}));
    // Editor with it: no log class, so the counts are dropped.
    initSet->beInter = true;
    // The switch lets the flush go ahead, and the counts are cleared although no record can be
    // made.
    m->Flush();
    EXPECT_TRUE(m->Counts().empty());

    UseAndroidOnline();
    SetOnline(false);
    m->Add(3);
    m->Add(4);
    m->Flush();
    EXPECT_TRUE(PageRecords().empty());
    SetOnline(true);
    // Page 4 was counted once while offline and once now, giving 4_2. Page 3 gives 3_1 and not
    // 3_2, because its first count was dropped in the editor part above.
    m->Add(4);
    m->Flush();
    const auto records = PageRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].texts.at(0), R"({"logid":10,"data":"3_1,4_2"})");
}

TEST_F(AnalyticsPageTest, RemovingTakesTheFirstOccurrenceAndTheTopIsTheLastLeft) {
    UseAndroid();
    LogPageManager* m = LogPageManager::Instance();
    // -1 means no page was shown yet; once pages have come and gone, the top is 0 instead.
    EXPECT_EQ(m->curTopPage(), -1);
    for (int id : {4, 9, 4, 6})
        m->Add(id);
    EXPECT_EQ(m->TopPageId(), 6);
    // The list 4, 9, 4, 6 loses its first 4 and keeps the later one, so the top is still 6.
    m->Remove(4);
    EXPECT_EQ(m->Pages(), (std::vector<int>{9, 4, 6}));
    EXPECT_EQ(m->TopPageId(), 6);
    m->Remove(6);
    EXPECT_EQ(m->TopPageId(), 4);
    m->Remove(9);
    m->Remove(4);
    EXPECT_TRUE(m->Pages().empty());
    EXPECT_EQ(m->TopPageId(), 0);
    // A page that is not shown changes nothing but the top is told again.
    m->Remove(12);
    EXPECT_EQ(m->TopPageId(), 0);
    // Every change of the top reaches the payment class.
    EXPECT_EQ(MapIds(), (std::vector<int>{4, 9, 4, 6, 6, 4, 4, 0, 0}));
}

TEST_F(AnalyticsPageTest, PagesReportThemselvesAndABadIdIsNotCounted) {
    eng::GameObject* shop = ShowPage(12, "ShopPage");
    LogPageManager* m = LogPageManager::Instance();
    EXPECT_EQ(m->Pages(), std::vector<int>{12});
    eng::GameObject* bad = ShowPage(0, "BrokenPage");
    ShowPage(-3, "NegativePage");
    EXPECT_EQ(w.log().Count(LogLevel::Error, "BrokenPage 的界面ID设置为非正数，请检查预制体脚本设置"), 1)
        << w.log().Dump();
    EXPECT_EQ(w.log().Count(LogLevel::Error, "NegativePage 的界面ID"), 1);
    // Hiding a page with a bad id must not disturb the list or the counts of the good page.
    bad->SetActive(false);
    EXPECT_EQ(m->Counts(), (std::vector<std::pair<int, int>>{{12, 1}}));
    shop->SetActive(false);
    // Each new showing counts again, so page 12 goes from 1 to 2.
    shop->SetActive(true);
    EXPECT_EQ(m->Counts(), (std::vector<std::pair<int, int>>{{12, 2}}));
    EXPECT_EQ(m->TopPageId(), 12);
    // Off Android the payment class is never called.
    EXPECT_TRUE(MapIds().empty());
}

TEST_F(AnalyticsPageTest, InstanceIsTheOneInTheSceneOrANewKeptObject) {
    auto* placed = w.Create("Managers")->AddComponent<LogPageManager>();
    EXPECT_EQ(LogPageManager::Instance(), placed);
    eng::Object::DestroyImmediate(&placed->gameObject());
    // Current only looks for a manager, while Instance makes one when there is none.
    // DestroyImmediate lets this be checked without stepping a frame.
    EXPECT_EQ(LogPageManager::Current(), nullptr);
    LogPageManager* made = LogPageManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "LogPageManager");
    EXPECT_EQ(LogPageManager::Instance(), made);
    EXPECT_EQ(made->curTopPage(), -1);
}
