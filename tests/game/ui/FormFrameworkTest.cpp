/*
 * Exercises how UiPanelMgr opens, lists and closes panels, with PanelGameRun as the sample.
 * Opening by name puts a copy of the template under the canvas and an entry in panelListMgr, and
 * the back key reaches an open panel through UiMgr's PanelAction. Closing takes the entry out
 * again. PanelGameRun has operations with the same names as its base, so the type a call is made
 * through decides which version runs.
 */
#include "engine/core/GameObject.h"
#include "game/core/SoundEffectMgr.h"
#include "game/ui/PanelGameRun.h"
#include "game/ui/UIMgrControl.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelMgr.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

using namespace eng;

namespace {

// The shipped "UI/" templates under a bare UI root.
class FormFrameworkTest : public ::testing::Test {
protected:
    // The canvas is assigned before UiPanelMgr is created, because the manager parents its loader
    // to it. The baseline is read after a step, once that loader is there.
    FormFrameworkTest() {
        GameObject* root = w.Create("GameUI");
        canvas = GameObject::Create("UICanvas", &root->transform(), true);
        ui = root->AddComponent<UiMgr>();
        ui->uiCanvas = canvas;
        w.Instantiate("UI/UiPanelMgr");
        mgr = UiPanelMgr::Instance;
        w.Step();
        // The manager puts its start-up loader under the canvas; count only what the forms add.
        baseline = canvas->transform().childCount();
    }

    // Counts the panel copies added since the fixture was built, whether they are active or
    // hidden.
    int CanvasChildren() const { return canvas->transform().childCount() - baseline; }
    int baseline = 0;

    TestWorld w;
    GameObject* canvas = nullptr;
    UiMgr* ui = nullptr;
    UiPanelMgr* mgr = nullptr;
};

TEST_F(FormFrameworkTest, OpeningLoadsTheTemplateAndListsThePanel) {
    ASSERT_NE(mgr, nullptr);
    mgr->OpenPanel("PanelGameRun", {});
    w.Step();
    ASSERT_EQ(mgr->panelListMgr.size(), 1u);
    GameObject* panel = mgr->panelListMgr[0].get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    PanelGameRun* run = panel->GetComponent<PanelGameRun>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->canClick);
    EXPECT_EQ(PanelGameRun::Instance, nullptr) << "only its own OpenPanel sets the instance";

    // The copy carries the clone suffix, so a second opening makes another copy.
    mgr->OpenPanel("PanelGameRun", {});
    EXPECT_EQ(mgr->panelListMgr.size(), 2u);
    EXPECT_EQ(CanvasChildren(), 2);

    // Renamed to the exact name, it is found again and listed twice.
    panel->SetName("PanelGameRun");
    // The list now holds the first panel, its second copy and the first panel again: three entries
    // for two objects.
    mgr->OpenPanel("PanelGameRun", {std::any(3)});
    EXPECT_EQ(CanvasChildren(), 2);
    ASSERT_EQ(mgr->panelListMgr.size(), 3u);
    EXPECT_EQ(mgr->panelListMgr[2].get(), panel);

    // The call goes through the interface to get the base exit, since the subclass has an
    // ExitPanel of its own that also clears the instance.
    static_cast<UiInterface*>(run)->ExitPanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(mgr->panelListMgr.size(), 2u) << "one exit removes one occurrence";
}

TEST_F(FormFrameworkTest, AMissingTemplateIsLoggedAndOpensNothing) {
    // A name without a template must leave both the list and the canvas as they were, with the
    // panel's name in the log line.
    mgr->OpenPanel("PanelNowhere", {});
    EXPECT_TRUE(w.log().Contains("打开界面失败,请检查资源  panelName ==== PanelNowhere"));
    EXPECT_TRUE(mgr->panelListMgr.empty());
    EXPECT_EQ(CanvasChildren(), 0);
}

TEST_F(FormFrameworkTest, TheBackKeyClosesAnOpenPanelOnlyWhileItTakesClicks) {
    mgr->OpenPanel("PanelGameRun", {});
    w.Step();
    GameObject* panel = mgr->panelListMgr.at(0).get();
    PanelGameRun* run = panel->GetComponent<PanelGameRun>();
    ASSERT_EQ(ui->PanelAction.size(), 1u);

    // canClick is the gate for the back key: while it is false the key press is swallowed and the
    // panel stays open.
    run->canClick = false;
    UiDriver::PressBack(w);
    EXPECT_TRUE(panel->activeSelf());

    run->canClick = true;
    UiDriver::PressBack(w);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(mgr->panelListMgr.empty());
    // Closing must also withdraw the panel's back action, or a later key press would still be
    // directed at a hidden panel.
    EXPECT_TRUE(ui->PanelAction.empty());
}

TEST_F(FormFrameworkTest, TheSubclassOwnOperationsRunOnlyWhenCalledAsSuch) {
    mgr->OpenPanel("PanelGameRun", {});
    GameObject* panel = mgr->panelListMgr.at(0).get();
    PanelGameRun* run = panel->GetComponent<PanelGameRun>();

    run->OpenPanel({});
    EXPECT_EQ(PanelGameRun::Instance, run);
    run->BtnBack();
    EXPECT_TRUE(panel->activeSelf()) << "its own back does nothing";
    // The cast picks the base version, which does close the panel, where the subclass version just
    // above leaves it open.
    static_cast<UiPanelBase*>(run)->BtnBack();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(PanelGameRun::Instance, run) << "the base exit leaves the instance";

    // The instance is still set from before, so the panel is opened again and closed with its own
    // ExitPanel, the one that clears it.
    run->OpenPanel({});
    run->ExitPanel();
    EXPECT_EQ(PanelGameRun::Instance, nullptr);
}

TEST_F(FormFrameworkTest, ACloseDestroyPanelGoesWhenHidden) {
    mgr->OpenPanel("PanelGameRun", {});
    GameObject* panel = mgr->panelListMgr.at(0).get();
    UiPanelBase* base = panel->GetComponent<UiPanelBase>();
    base->BeCloseDestroy = true;
    // The Ref is taken before the exit because it turns false once the object is destroyed,
    // whereas the raw pointer could no longer be used.
    Ref<GameObject> ref(panel);
    base->ExitPanel();
    w.Step();
    EXPECT_FALSE(ref);
}

} // namespace
