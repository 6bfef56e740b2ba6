#include "game/ui/PanelLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// The shipped UI root with its loading panel and the central state.
class PanelLoadingTest : public ::testing::Test {
protected:
    PanelLoadingTest() {
        data = w.Create("Data")->AddComponent<Data>();
        w.Instantiate("UI/GameUI");
        w.Step();
        // The start-up loader would load scenes of its own.
        for (Transform* child : UiMgr::self->uiCanvas->transform().children())
            if (child->gameObject().name().rfind("InitGame", 0) == 0) child->gameObject().SetActive(false);
        w.Step();
        loading = UiMgr::self->panelLoading.get();
    }
    float Fill() const { return loading->progressImg->fillAmount(); }
    std::string Text() const { return loading->progressNum->text; }

    TestWorld w;
    Data* data = nullptr;
    PanelLoading* loading = nullptr;
};

} // namespace

TEST_F(PanelLoadingTest, OpeningShowsAnEmptyBarAndTheTextCutsToAWholePercent) {
    ASSERT_NE(loading, nullptr);
    loading->openPanel();
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(Text(), "0%");
    EXPECT_EQ(PanelLoading::Self, loading);
}

// The scene mode climbs from 0 to 100% at 0.02 a frame once the load is done, never jumps, and hides the panel.
TEST_F(PanelLoadingTest, SceneModeNeverReachesFullBeforeTheSceneIsLoaded) {
    loading->openPanel();
    bool done = false;
    auto run = [&]() -> Routine {
        co_await loading->StartLoadScene("Clear");
        done = true;
    };
    UiMgr::self->StartRoutine(run());
    std::vector<float> fills;
    bool fullBeforeLoad = false;
    for (int i = 0; i < 200 && !done; ++i) {
        w.Step();
        if (loading->gameObject().activeSelf()) fills.push_back(Fill());
        if (Fill() >= 1.f && SceneManager::GetActiveScene().name != "Clear") fullBeforeLoad = true;
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(fullBeforeLoad);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_GE(fills.size(), 45u);
    for (size_t i = 1; i < fills.size(); ++i)
        EXPECT_LE(fills[i] - fills[i - 1], 0.0201f) << i;
}

// The pool mode starts the "Data" load once, just after 11 %, holds below full until it is done, then binds the
// world pool and opens the chapter map with no goal panel.
TEST_F(PanelLoadingTest, PoolModeLoadsDataOnceBindsThePoolAndOpensTheMap) {
    loading->SetLoadGamePool();
    std::shared_ptr<AsyncOperation> first;
    int starts = 0;
    for (int i = 0; i < 300 && loading->beLoadGamePool; ++i) {
        w.Step();
        if (loading->SceneAsyncOperation_loadpool && loading->SceneAsyncOperation_loadpool != first) {
            first = loading->SceneAsyncOperation_loadpool;
            ++starts;
            EXPECT_GT(loading->loadprogress, 0.11f);
            EXPECT_LT(loading->loadprogress, 0.15f);
        }
        if (loading->beLoadGamePool && SceneManager::GetActiveScene().name != "Data") {
            EXPECT_LT(Fill(), 1.f);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(loading->beLoadGamePool);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Data");
    ASSERT_TRUE(data->objectPool);
    EXPECT_EQ(data->objectPool->gameObject().name(), "ObjectPool");
    // The plain hub, without a goal panel over it.
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    EXPECT_FALSE(PanelLevelGoalEndLess::bePanelActive());
}
