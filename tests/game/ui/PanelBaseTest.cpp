/*
 * Checks the rules the game's panels share, using two small test panels, a menu and a pop-up.
 * Showing a panel pushes an entry on the back stack and, if it takes a depth, raises the depth
 * counter; hiding it pops from the top of both. The back key runs the top entry, which looks up
 * the panel's back action at that moment. Clicks travel through a listener that drops them during
 * a purchase or within the debounce window, so tests that need two accepted clicks wait between
 * them. The last test builds whole game worlds to see that a cached panel pointer does not outlive
 * its world.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/level/PanelGameRelive.h"
#include "game/ui/EventContrl.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/FormBase.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UIMgrControl.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

class PanelBaseTest : public UiFixture {
protected:
    // Instances carry the template's name plus "(Clone)". The inherited Canvas() returns the path
    // prefix and hides the component type of that name, which is why tests here write eng::Canvas
    // for the component.
    std::string MenuPath(const std::string& child) const { return Canvas() + "PanelTestMenu(Clone)/" + child; }
    std::string PopupPath(const std::string& child) const { return Canvas() + "PanelTestPopup(Clone)/Frame/" + child; }
    // Opens the menu and the pop-up over it, letting the debounce of earlier clicks run out.
    void OpenBoth() {
        // The order matters: the pop-up opens second, so its entry lies on top of the back stack.
        TestMenuPanel::OpenPanel();
        TestPopupPanel::OpenPanel();
        w.Step();
    }
    // True means that the click was delivered, not that a panel handled it. Clicks dropped by the
    // debounce or by a purchase return true as well, so tests check the panel's counters too.
    bool Click(const std::string& path) { return UiDriver::ClickPath(w, path); }
};

} // namespace

// What every panel of the game does: static open and test, bound buttons, back action, back-stack entry.
TEST_F(PanelBaseTest, EveryPanelFollowsTheBasePattern) {
    // Each panel class has its own static self, so the functions wrap the static members to let
    // one loop run over different classes. They are called anew at each check because self is null
    // until the first opening.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> shown;
        std::function<PanelBase*()> self;
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        {"PanelTestMenu",
         [] { TestMenuPanel::OpenPanel(); },
         [] { return TestMenuPanel::bePanelActive(); },
         [] { return TestMenuPanel::self; },
         {"BtnStart", "BtnBack"}},
        {"PanelTestPopup",
         [] { TestPopupPanel::OpenPanel(); },
         [] { return TestPopupPanel::bePanelActive(); },
         [] { return TestPopupPanel::self; },
         {"Frame/BtnClose", "Frame/BtnOk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.self(), nullptr);
        EXPECT_FALSE(c.shown());
        // Counted before opening, so the checks below compare with the state this case started
        // from.
        const size_t entries = ui->PanelAction.size();

        c.open();
        PanelBase* panel = c.self();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(panel->gameObject().name(), std::string(c.name) + "(Clone)");
        EXPECT_EQ(panel->transform().parent(), &ui->uiCanvas->transform());
        EXPECT_EQ(ui->PanelAction.size(), entries + 1);
        EXPECT_EQ(panel->uiMgrControl.get(), panel->GetComponent<UIMgrControl>());
        ASSERT_TRUE(panel->uiMgrControl->btnBackCall);
        for (const auto& b : c.buttons) {
            Transform* t = panel->transform().Find(b);
            ASSERT_NE(t, nullptr) << b;
            auto* listener = t->gameObject().GetComponent<EventTriggerListener>();
            ASSERT_NE(listener, nullptr) << b;
            EXPECT_TRUE(listener->onClick) << b;
        }

        // A second opening shows the same instance; no other copy is loaded.
        const int children = ui->uiCanvas->transform().childCount();
        c.open();
        EXPECT_EQ(c.self(), panel);
        EXPECT_EQ(ui->uiCanvas->transform().childCount(), children);

        // The back key runs the panel's back action, which closes it and pops its entry.
        UiDriver::PressBack(w);
        EXPECT_FALSE(c.shown());
        // Closing merely hides this panel: the instance stays cached for the next opening, unlike
        // a panel marked to be destroyed on closing.
        EXPECT_EQ(c.self(), panel);
        EXPECT_EQ(ui->PanelAction.size(), entries);
    }
}

TEST_F(PanelBaseTest, TheBackKeyClosesTheTopPanelFirst) {
    OpenBoth();
    UiDriver::PressBack(w);
    EXPECT_FALSE(TestPopupPanel::bePanelActive());
    EXPECT_TRUE(TestMenuPanel::bePanelActive());
    // The top entry alone runs at a press. The first goes to the pop-up and leaves the menu's
    // count at 0; the second reaches the menu and leaves the pop-up's count at 1.
    EXPECT_EQ(TestMenuPanel::self->backCalls, 0);
    UiDriver::PressBack(w);
    EXPECT_FALSE(TestMenuPanel::bePanelActive());
    EXPECT_EQ(TestMenuPanel::self->backCalls, 1);
    EXPECT_EQ(TestPopupPanel::self->backCalls, 1);
    EXPECT_TRUE(ui->PanelAction.empty());
    EXPECT_EQ(depth->PanelDepthOrder, 0);
}

// Hiding removes whatever entry is on top and does not look for its own. With the menu below and
// the pop-up above, hiding the menu drops the pop-up's entry and lowers the depth from 2 to 1. The
// next back press then runs the hidden menu's action, and the pop-up stays open. Panels therefore
// have to be closed from the top down.
TEST_F(PanelBaseTest, HidingAnyPanelPopsTheStackAndTheDepthFromTheTop) {
    OpenBoth();
    EXPECT_EQ(depth->PanelDepthOrder, 2);
    // Closing out of order leaves the hidden menu's entry on top, above the pop-up still shown.
    TestMenuPanel::self->exitPanel();
    EXPECT_EQ(depth->PanelDepthOrder, 1);
    EXPECT_EQ(ui->PanelAction.size(), 1u);
    UiDriver::PressBack(w);
    EXPECT_EQ(TestMenuPanel::self->backCalls, 1);
    EXPECT_EQ(TestPopupPanel::self->backCalls, 0);
    EXPECT_TRUE(TestPopupPanel::bePanelActive());
}

// Hiding first pops the menu's own entry (1 to 0), then the successor pushes its own (0 to 1). In
// the other order the hide would take away the successor's entry, and the back key would run the
// action of the hidden menu.
TEST_F(PanelBaseTest, APanelThatHandsOverHidesItselfFirstSoTheSuccessorIsOnTop) {
    TestMenuPanel::OpenPanel();
    w.Step();
    ASSERT_TRUE(Click(MenuPath("BtnStart")));
    EXPECT_EQ(TestMenuPanel::self->handled, std::vector<std::string>{"start"});
    EXPECT_FALSE(TestMenuPanel::bePanelActive());
    EXPECT_TRUE(TestPopupPanel::bePanelActive());
    EXPECT_EQ(ui->PanelAction.size(), 1u);
    EXPECT_EQ(depth->PanelDepthOrder, 1);
    UiDriver::PressBack(w);
    EXPECT_EQ(TestPopupPanel::self->backCalls, 1);
    EXPECT_EQ(TestMenuPanel::self->backCalls, 0);
}

TEST_F(PanelBaseTest, ABackActionThatKeepsItsPanelRunsAtEveryPress) {
    TestPopupPanel::OpenPanel();
    // The entry is popped by hiding, not by the key press. A back action that leaves the panel
    // shown keeps its entry, so two presses count twice.
    TestPopupPanel::self->hideOnBack = false;
    UiDriver::PressBack(w);
    UiDriver::PressBack(w);
    EXPECT_EQ(TestPopupPanel::self->backCalls, 2);
    EXPECT_TRUE(TestPopupPanel::bePanelActive());
    EXPECT_EQ(ui->PanelAction.size(), 1u);
}

TEST_F(PanelBaseTest, TheStackEntryReadsTheBackActionWhenItRuns) {
    TestPopupPanel::OpenPanel();
    UIMgrControl* control = TestPopupPanel::self->uiMgrControl.get();
    int late = 0;
    // Replaced after the entry was pushed. The press still runs the new action, because the entry
    // does not keep a copy of the old one.
    control->SetBtnBack([&] { ++late; });
    UiDriver::PressBack(w);
    EXPECT_EQ(late, 1);
    // An empty action has to be tolerated: the press runs nothing, the count stays at 1 and the
    // entry stays on the stack.
    control->SetBtnBack({});
    UiDriver::PressBack(w);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(ui->PanelAction.size(), 1u);
}

TEST_F(PanelBaseTest, ClicksWithinHalfASecondOfRealTimeAreDropped) {
    OpenBoth();
    // Two taps on two buttons of two panels: the first click opens the window for every listener.
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    w.Step(22);
    ASSERT_TRUE(Click(MenuPath("BtnBack"))); // 0.4 s later: dropped
    EXPECT_EQ(TestPopupPanel::self->okCalls, 1);
    EXPECT_TRUE(TestMenuPanel::self->handled.empty());

    // A paused game does not stretch the window.
    Time::SetTimeScale(0.f);
    w.Step(34);
    ASSERT_TRUE(Click(PopupPath("BtnOk"))); // 0.6 s after the accepted click
    // With a time scale of 0, a window measured in game time would not have ended, so this
    // accepted click shows that real time counts.
    EXPECT_EQ(TestPopupPanel::self->okCalls, 2);
    Time::SetTimeScale(1.f);
}

TEST_F(PanelBaseTest, ClicksDuringAPurchaseAreDroppedWithoutSoundOrDebounce) {
    OpenBoth();
    const int sounds = Heard("E_Btn_Click");
    payment->isPaying = true;
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 0);
    EXPECT_EQ(Heard("E_Btn_Click"), sounds);
    // The purchase check comes before the debounce, so a click dropped by it does not open the
    // window. That is why the next click is accepted without a wait.
    EXPECT_TRUE(data->CanClick);
    payment->isPaying = false;
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 1);
}

TEST_F(PanelBaseTest, EveryHandledClickPlaysItsPanelsClickSound) {
    OpenBoth();
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(Heard("E_Btn_Click"), 1);
    // The result is not asserted, since the sound count shows the drop: it stays at 1.
    Click(PopupPath("BtnOk")); // dropped by the debounce
    EXPECT_EQ(Heard("E_Btn_Click"), 1);
    WaitDebounce();
    ASSERT_TRUE(Click(PopupPath("BtnClose")));
    EXPECT_EQ(Heard("E_Btn_Click"), 2);
    WaitDebounce();
    ASSERT_TRUE(Click(MenuPath("BtnBack")));
    // The sound belongs to the panel that handles the click: the pop-up's clicks count under one
    // name and the menu's under another, which starts from 0 here.
    EXPECT_EQ(Heard("E_Btn_Back"), 1);
    EXPECT_EQ(TestMenuPanel::self->handled, std::vector<std::string>{"back"});
}

TEST_F(PanelBaseTest, APanelThatRefusesClicksHandlesNone) {
    TestPopupPanel::OpenPanel();
    w.Step();
    TestPopupPanel::self->canClick = false;
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 0);
    EXPECT_EQ(Heard("E_Btn_Click"), 0);
    TestPopupPanel::self->canClick = true;
    // A listener can open the window even when nobody handles its click, so waiting keeps the
    // debounce from deciding the result below.
    WaitDebounce();
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 1);
}

TEST_F(PanelBaseTest, ASecondBindingOfAButtonReplacesTheFirst) {
    OpenBoth();
    GameObject* ok = TestPopupPanel::self->btnOk.get();
    // Binding reuses the listener already on the button and overwrites its callback. There is
    // still one listener, and the pop-up no longer hears its own button.
    TestMenuPanel::self->AddEventListener(std::vector<GameObject*>{ok});
    EXPECT_EQ(ok->GetComponents<EventTriggerListener>().size(), 1u);
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 0);
    // The menu got the click, though the object is none of its buttons.
    EXPECT_EQ(Heard("E_Btn_Back"), 1);
}

TEST_F(PanelBaseTest, AClickOnAListenerWithoutACallbackStillOpensTheWindow) {
    TestPopupPanel::OpenPanel();
    GameObject* frame = &TestPopupPanel::self->transform().Find("Frame")->gameObject();
    // The frame must catch touches itself, or the click below would not reach the listener put on
    // it.
    frame->GetComponent<Image>()->raycastTarget = true;
    EventTriggerListener::Get(frame);
    w.Step();
    UiDriver::ClickScreen(w, Vector2(300, 300)); // on the frame, away from its buttons
    // False means that the window is open, so the click on the button right after it is dropped.
    EXPECT_FALSE(data->CanClick);
    ASSERT_TRUE(Click(PopupPath("BtnOk")));
    EXPECT_EQ(TestPopupPanel::self->okCalls, 0);
}

TEST_F(PanelBaseTest, OtherPointerEventsPassEvenDuringAPurchase) {
    GameObject* btn = w.Create("Btn");
    std::vector<std::string> seen;
    EventTriggerListener* l = EventTriggerListener::Get(btn);
    EXPECT_EQ(EventTriggerListener::Get(btn), l);
    auto note = [&](const char* what) {
        // what is captured by value because it is a parameter of the outer function and ends when
        // that returns; a reference to it would dangle by the time the event fires.
        return [&, what](GameObject* go) { seen.push_back(std::string(what) + ":" + go->name()); };
    };
    l->onDown = note("down");
    l->onUp = note("up");
    l->onEnter = note("enter");
    l->onExit = note("exit");
    l->onSelect = note("select");
    l->onUpdateSelect = note("update");
    payment->isPaying = true;
    PointerEventData e;
    BaseEventData b;
    // The handlers are called directly, so the order in seen is the order of these calls and does
    // not depend on the input system.
    l->OnPointerEnter(e);
    l->OnPointerDown(e);
    l->OnPointerUp(e);
    l->OnPointerExit(e);
    l->OnSelect(b);
    l->OnUpdateSelected(b);
    l->OnPointerClick(e);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"enter:Btn", "down:Btn", "up:Btn", "exit:Btn", "select:Btn", "update:Btn"}));
    // A null object gives a null listener, not a crash.
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
}

TEST_F(PanelBaseTest, ShownPanelsReportTheirPageAndLeaveIt) {
    TestMenuPanel::OpenPanel();
    TestPopupPanel::OpenPanel();
    EXPECT_EQ(logment->uiPathList,
              (std::vector<LogmentPathEnum>{LogmentPathEnum::Path_MainMenu, LogmentPathEnum::Path_Shop}));
    // From here the pop-up reports no page, so its exit leaves its earlier entry in the list and
    // its reopening adds none: the size stays at 2. The menu's exit then removes the last entry,
    // Path_Shop, although that page was not its own, and Path_MainMenu remains.
    TestPopupPanel::self->uiMgrControl->pathEnum = LogmentPathEnum::NONE;
    TestPopupPanel::self->exitPanel();
    TestPopupPanel::OpenPanel();
    EXPECT_EQ(logment->uiPathList.size(), 2u);
    TestMenuPanel::self->exitPanel();
    EXPECT_EQ(logment->uiPathList, std::vector<LogmentPathEnum>{LogmentPathEnum::Path_MainMenu});
}

TEST_F(PanelBaseTest, APanelWithoutDepthPushesItsEntryButKeepsItsOrder) {
    Transform* t = ui->GetPanel("PanelTestPopup");
    auto* control = t->gameObject().GetComponent<UIMgrControl>();
    // Changed while the loaded pop-up is still hidden, because the depth is taken on showing.
    // Hiding must not lower the counter either, as this panel never raised it.
    control->beSetDepth = false;
    auto* canvas = t->gameObject().GetComponent<eng::Canvas>();
    canvas->sortingOrder = 42;
    t->gameObject().SetActive(true);
    EXPECT_EQ(depth->PanelDepthOrder, 0);
    EXPECT_EQ(canvas->sortingOrder, 42);
    EXPECT_EQ(ui->PanelAction.size(), 1u);
    t->gameObject().SetActive(false);
    EXPECT_EQ(depth->PanelDepthOrder, 0);
    EXPECT_TRUE(ui->PanelAction.empty());
}

TEST_F(PanelBaseTest, APanelDestroyedOnCloseIsLoadedAgainByTheNextOpening) {
    TestPopupPanel::OpenPanel();
    TestPopupPanel* first = TestPopupPanel::self;
    first->uiMgrControl->beCloseDeatroy = true;
    first->exitPanel();
    // Destruction takes effect with the step. After it first points to nothing and must not be
    // used, and self has to be null so that the next opening loads a new copy.
    w.Step();
    EXPECT_EQ(TestPopupPanel::self, nullptr);
    EXPECT_EQ(ui->uiCanvas->transform().Find("PanelTestPopup(Clone)"), nullptr);
    TestPopupPanel::OpenPanel();
    ASSERT_NE(TestPopupPanel::self, nullptr);
    EXPECT_TRUE(TestPopupPanel::bePanelActive());
}

TEST_F(PanelBaseTest, WithoutAControlTheBackKeyIsNotBound) {
    GameObject* go = w.Create("Bare");
    auto* form = go->AddComponent<FormBase>();
    // Initialising must cope with an object that has no control. DestroyClose then reports whether
    // the flag asked for destruction; the object is just marked as pending, so it can still be
    // read on the next lines.
    form->DoInit();
    EXPECT_FALSE(form->DestroyClose());
    form->BeDestroyClose = true;
    EXPECT_TRUE(form->DestroyClose());
    EXPECT_TRUE(go->destroyPending());

    struct Form : FormBase {
        int backs = 0;
        void BtnBack() override { ++backs; }
    };
    GameObject* shown = w.Create("Form");
    // The control has to be on the object by the time DoInit runs, since that is where the form's
    // BtnBack gets tied to the back key.
    shown->AddComponent<UIMgrControl>()->beSetDepth = false;
    auto* f = shown->AddComponent<Form>();
    f->DoInit();
    UiDriver::PressBack(w);
    EXPECT_EQ(f->backs, 1);
}

TEST_F(PanelBaseTest, TheGuardObjectGoesAwayForGoodWhenAPurchaseStarts) {
    GameObject* guard = w.Create("Guard");
    guard->AddComponent<EventContrl>();
    w.Step();
    EXPECT_NE(EventContrl::self, nullptr);
    EXPECT_TRUE(guard->activeSelf());
    payment->isPaying = true;
    w.Step();
    EXPECT_FALSE(guard->activeSelf());
    payment->isPaying = false;
    // Further frames after the purchase has ended show that nothing switches the guard on again.
    w.Step(3);
    EXPECT_FALSE(guard->activeSelf());
}

// The revive panel asked for while nobody is down is found by name and never shown, so it never wakes: its world
// going still empties the cache, and the next world finds a panel of its own.
TEST(PanelCacheTest, APanelFoundButNeverShownLeavesNoCacheWhenItsWorldGoes) {
    // self is static and survives a world. The second round proves that the first left no pointer
    // behind: it must be null before the panel is asked for, or OpenPanel would be working with an
    // object of the old world.
    for (int world = 0; world < 2; ++world) {
        SCOPED_TRACE(world);
        TestWorld w;
        ASSERT_TRUE(w.LoadScene("Boot"));
        ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
        ASSERT_EQ(PanelGameRelive::self, nullptr);
        PanelGameRelive::OpenPanel();
        // Opening has found the panel and cached it without showing it, so the clean-up cannot
        // depend on the panel having been awake.
        ASSERT_NE(PanelGameRelive::self, nullptr);
        EXPECT_FALSE(PanelGameRelive::bePanelActive());
    }
    EXPECT_EQ(PanelGameRelive::self, nullptr);
}
