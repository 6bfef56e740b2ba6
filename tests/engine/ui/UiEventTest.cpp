/*
 * Drives the UI event system with simulated touches and mouse input and checks which objects hear
 * of it, in what order and at what position. Tests build canvases and widgets in code, feed input
 * through UiDriver or straight into the input queue, and step the world so that it is dispatched.
 * Results are read from click counters on buttons and from a journal shared by the Recorder
 * components, which is cleared before each test. RaycastAll is checked on its own as well, since
 * the order of its hits decides who gets the pointer.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Writes every pointer event it gets as "object:Event(x,y)".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // One static list serves all recorders, so events on different objects keep their relative
    // order. It outlives the objects and the tests, hence the clearing in SetUp.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    static std::string Joined() {
        std::string s;
        for (auto& e : Journal())
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
    // A copy taken at each event, so a test can read fields such as pressPosition and delta after
    // the dispatch is over.
    PointerEventData last;
    // Optional hook that lets a test act from inside a handler, for instance to destroy the object
    // under the pointer.
    std::function<void(const std::string&)> onEvent;

    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }

private:
    void Note(const std::string& what, PointerEventData& e) {
        last = e;
        // Positions are rounded to whole pixels, which keeps tiny float differences out of the
        // compared strings.
        Journal().push_back(name() + ":" + what + "(" + std::to_string(std::lround(e.position.x)) + "," +
                            std::to_string(std::lround(e.position.y)) + ")");
        // Runs last, after the event is in the journal, so the entry is there whatever the hook
        // does to the object.
        if (onEvent) onEvent(what);
    }
};

// Canvases and widgets built in code on the default 960 x 540 screen, where canvas point
// (x, y) from the centre is screen point (480 + x, 270 + y).
class UiEventTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::Journal().clear(); }

    static Vector2 Screen(float x, float y) { return Vector2(480.f + x, 270.f + y); }

    // The order is set on a root canvas, where it ranks the canvas against other roots. A higher
    // number lies in front.
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        go->AddComponent<Canvas>()->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        return go;
    }
    GameObject* MakeImage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, &parent->transform(), true);
        // The cast relies on the last argument of Create above, which asks for a RectTransform.
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go;
    }
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int& clicks) {
        auto* b = MakeImage(parent, name, pos, size)->AddComponent<Button>();
        // The listener keeps a reference to the counter of the caller, so the button must not be
        // clicked after that variable is gone.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Names are in the order of RaycastAll, frontmost first, so the first one is the object the
    // pointer acts on.
    std::vector<std::string> HitNames(Vector2 screen) {
        std::vector<std::string> out;
        for (auto& r : EventSystem::current()->RaycastAll(screen))
            out.push_back(r.gameObject->name());
        return out;
    }

    TestWorld w;
};

} // namespace

TEST_F(UiEventTest, ClickReachesTheNearestClickHandlerAboveTheHitObject) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    // Sits above the button in the hierarchy and would record any press or click that went past
    // it.
    canvas->AddComponent<Recorder>();
    int clicks = 0;
    Button* play = MakeButton(canvas, "Play", Vector2(0, -100), Vector2(200, 80), clicks);
    GameObject* label = GameObject::Create("Label", &play->transform(), true);
    label->AddComponent<Text>()->text = "Play";

    // The label is the hit object; the button above it takes the press and the click.
    EXPECT_EQ(HitNames(Screen(0, -100)), (std::vector<std::string>{"Label", "Play"}));
    // Off centre but inside: the button covers x from -100 to 100 and y from -140 to -60.
    UiDriver::ClickScreen(w, Screen(90, -110));
    EXPECT_EQ(clicks, 1);
    // A lifted finger still reads as over the UI for the rest of the frame it lifted in.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    w.Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
    // Enter and Exit reach the canvas because the pointer was over its descendants, while Down, Up
    // and Click stopped at the button. The position is 480 + 90 and 270 - 110.
    EXPECT_EQ(Recorder::Joined(), "Canvas:Enter(570,160) Canvas:Exit(570,160)");

    // Outside the button the press goes to nothing: no click, even when released over it.
    UiDriver::Press(w, Screen(0, 0));
    // The release lies over the button, but the press did not begin there. A click needs both on
    // the same handler.
    UiDriver::Release(w, Screen(0, -100));
    EXPECT_EQ(clicks, 1);
    // A press that leaves the button before the release clicks nothing either.
    UiDriver::Press(w, Screen(0, -100));
    UiDriver::Release(w, Screen(0, 100));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, ClickPathTapsTheCentreOfTheObject) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = MakeImage(canvas, "Panel", Vector2(200, 100), Vector2(300, 200));
    // Only the panel itself drops out of hit testing; its children can still be hit.
    panel->GetComponent<Image>()->raycastTarget = false;
    int clicks = 0, other = 0;
    // The centres of the two buttons are 120 apart and each is 100 wide, so a tap on the centre of
    // one cannot touch the other.
    MakeButton(panel, "Ok", Vector2(-60, 0), Vector2(100, 50), clicks);
    MakeButton(panel, "Cancel", Vector2(60, 0), Vector2(100, 50), other);

    EXPECT_TRUE(UiDriver::ClickPath(w, "Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 0);
    // A path that does not resolve gives false and a log line naming it, so a mistyped path shows
    // up in a failing test.
    EXPECT_FALSE(UiDriver::ClickPath(w, "Canvas/Panel/Missing"));
    EXPECT_TRUE(w.log().Contains("Canvas/Panel/Missing"));
}

TEST_F(UiEventTest, HigherCanvasBlocksLowerOneWhateverTheirCreationOrder) {
    GameObject* top = MakeCanvas("Top", 5);
    MakeImage(top, "Blocker", Vector2(0, 0), Vector2(960, 540));
    GameObject* bottom = MakeCanvas("Bottom", 0);
    int clicks = 0;
    MakeButton(bottom, "Button", Vector2(0, 0), Vector2(100, 100), clicks);

    // Both objects are under the point and both are listed, but only the front one gets the click.
    // It has no click handler, and the click does not fall through to the canvas behind it.
    EXPECT_EQ(HitNames(Screen(0, 0)), (std::vector<std::string>{"Blocker", "Button"}));
    UiDriver::ClickScreen(w, Screen(0, 0));
    EXPECT_EQ(clicks, 0);

    // The order is changed on a live canvas and has to count at the very next click.
    top->GetComponent<Canvas>()->sortingOrder = -1;
    UiDriver::ClickScreen(w, Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, DrawOrderFollowsCanvasOrderThenHierarchy) {
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* first = MakeImage(low, "First", Vector2(0, 0), Vector2(400, 400));
    MakeImage(first, "FirstChild", Vector2(0, 0), Vector2(100, 100));
    MakeImage(low, "Second", Vector2(0, 0), Vector2(400, 400));
    // A nested canvas draws with its root's order unless it overrides it.
    GameObject* nested = GameObject::Create("Nested", &first->transform(), true);
    // No override here, so images below this canvas are sorted with the root it sits in, at order
    // 0.
    nested->AddComponent<Canvas>();
    MakeImage(nested, "InNested", Vector2(0, 0), Vector2(50, 50));
    GameObject* popup = GameObject::Create("Popup", &first->transform(), true);
    auto* popupCanvas = popup->AddComponent<Canvas>();
    // With the override on, this canvas leaves the order of its root and competes with its own 10,
    // although it sits deep in the hierarchy.
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 10;
    MakeImage(popup, "InPopup", Vector2(0, 0), Vector2(50, 50));
    GameObject* mid = MakeCanvas("Mid", 3);
    MakeImage(mid, "MidImage", Vector2(0, 0), Vector2(50, 50));
    // Between equal orders the later root canvas draws on top.
    GameObject* mid2 = MakeCanvas("Mid2", 3);
    MakeImage(mid2, "Mid2Image", Vector2(0, 0), Vector2(50, 50));

    // Read it as draw order backwards. The popup has order 10, then come the two canvases with
    // order 3, the later one first, then the root with order 0. In that root Second is drawn after
    // the whole subtree of First, so it comes before InNested, FirstChild and First.
    EXPECT_EQ(HitNames(Screen(0, 0)), (std::vector<std::string>{"InPopup", "Mid2Image", "MidImage", "Second",
                                                                "InNested", "FirstChild", "First"}));
    auto hits = EventSystem::current()->RaycastAll(Screen(0, 0));
    EXPECT_EQ(hits[0].sortingOrder, 10);
    EXPECT_EQ(hits[0].index, 0);
    // The fourth hit is Second, the first one that belongs to the canvas with order 0.
    EXPECT_EQ(hits[3].sortingOrder, 0);
}

// One way to change a cover that lies over a button. The setup runs on the blocker before the
// click, and buttonClicked says whether the click should then get through to the button.
struct SkipCase {
    const char* name;
    std::function<void(GameObject& blocker)> setup;
    bool buttonClicked;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class UiSkippedTargetTest : public UiEventTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(UiSkippedTargetTest, PointerPassesThroughSkippedTargetsOnly) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    int clicks = 0;
    MakeButton(canvas, "Button", Vector2(0, 0), Vector2(100, 100), clicks);
    // The cover is a later sibling, so it is drawn above the button.
    GameObject* cover = GameObject::Create("Cover", &canvas->transform(), true);
    // The cover has no Image and cannot be hit itself. It is a parent that cases can switch off,
    // group or mask without touching the blocker.
    static_cast<RectTransform&>(cover->transform()).SetSizeDelta(Vector2(300, 300));
    GameObject* blocker = MakeImage(cover, "Blocker", Vector2(0, 0), Vector2(200, 200));
    GetParam().setup(*blocker);
    // The point (10, 10) lies inside both the button, which reaches 50 from the centre, and the
    // blocker, which reaches 100.
    UiDriver::ClickScreen(w, Screen(10, 10));
    EXPECT_EQ(clicks, GetParam().buttonClicked ? 1 : 0);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiSkippedTargetTest,
    ::testing::Values(
        SkipCase{"Visible", [](GameObject&) {}, false},
        SkipCase{"Inactive", [](GameObject& b) { b.SetActive(false); }, true},
        SkipCase{"ParentInactive", [](GameObject& b) { b.transform().parent()->gameObject().SetActive(false); }, true},
        SkipCase{"ImageDisabled", [](GameObject& b) { b.GetComponent<Image>()->SetEnabled(false); }, true},
        SkipCase{"NotARaycastTarget", [](GameObject& b) { b.GetComponent<Image>()->raycastTarget = false; }, true},
        SkipCase{"GroupNotBlocking",
                 [](GameObject& b) {
                     // The group goes on the parent, so this also shows that the setting is
                     // inherited by the image below.
                     b.transform().parent()->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
                 },
                 true},
        // Transparent groups still take the pointer: only blocksRaycasts counts.
        SkipCase{"GroupTransparent",
                 [](GameObject& b) { b.transform().parent()->gameObject().AddComponent<CanvasGroup>()->alpha = 0.f; },
                 false},
        SkipCase{"GroupDisabled",
                 [](GameObject& b) {
                     // A disabled group counts as absent: its blocksRaycasts is false, yet the
                     // image still takes the click.
                     auto* g = b.transform().parent()->gameObject().AddComponent<CanvasGroup>();
                     g->blocksRaycasts = false;
                     g->SetEnabled(false);
                 },
                 false},
        // A group that ignores its parents blocks again below a non-blocking one.
        SkipCase{"GroupIgnoringParents",
                 [](GameObject& b) {
                     b.transform().parent()->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
                     b.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                 },
                 false},
        // Pointers outside a mask do not reach what it clips.
        SkipCase{"OutsideMask",
                 [](GameObject& b) {
                     auto& parent = static_cast<RectTransform&>(*b.transform().parent());
                     // The mask is 300 wide and moves to x from -350 to -50. The blocker is
                     // shifted back by 200, so it still covers the centre. The click at x = 10 is
                     // therefore on the blocker but outside the mask, and goes on to the button.
                     parent.SetAnchoredPosition(Vector2(-200, 0));
                     parent.gameObject().AddComponent<Mask>();
                     static_cast<RectTransform&>(b.transform()).SetAnchoredPosition(Vector2(200, 0));
                 },
                 true}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(UiEventTest, NonInteractableButtonTakesTheClickButDoesNothing) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = MakeImage(canvas, "Panel", Vector2(0, 0), Vector2(400, 400));
    // Listens for clicks on the parent, so one that bubbled up from the button would be seen.
    panel->AddComponent<Recorder>();
    int clicks = 0;
    Button* b = MakeButton(panel, "Button", Vector2(0, 0), Vector2(100, 100), clicks);
    b->interactable = false;
    UiDriver::ClickScreen(w, Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    // The button is the click handler, so the click does not bubble to the panel.
    EXPECT_EQ(Recorder::Joined().find("Click"), std::string::npos) << Recorder::Joined();

    b->interactable = true;
    // The button's own flag is on again, but a group above it that is not interactable switches it
    // off all the same.
    panel->AddComponent<CanvasGroup>()->interactable = false;
    UiDriver::ClickScreen(w, Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    // Nothing on the button itself is touched; changing the group is enough to make it answer
    // again.
    panel->GetComponent<CanvasGroup>()->interactable = true;
    UiDriver::ClickScreen(w, Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, DragReportsBeginDragAndEndPositions) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    // The pad covers x from 290 to 590 and y from 220 to 320 on the screen, so the whole drag
    // stays on it.
    auto* r = MakeImage(canvas, "Pad", Vector2(-40, 0), Vector2(300, 100))->AddComponent<Recorder>();
    // Four equal steps of (20, -5). The first is about 20.6 long, which is past the drag
    // threshold, so BeginDrag comes with it and at its position, not at that of the press.
    UiDriver::Drag(w, Vector2(400, 270), Vector2(480, 250), 4);
    // The click is still sent after a drag, since press and release were on the same object and
    // nothing took the press away. EndDrag comes after Up and Click, and Exit is last as the
    // finger leaves the screen.
    EXPECT_EQ(Recorder::Joined(), "Pad:Enter(400,270) Pad:Down(400,270) Pad:BeginDrag(420,265) Pad:Drag(420,265) "
                                  "Pad:Drag(440,260) Pad:Drag(460,255) Pad:Drag(480,250) Pad:Up(480,250) "
                                  "Pad:Click(480,250) Pad:EndDrag(480,250) Pad:Exit(480,250)");
    // The press position keeps the point where the finger went down, however far it has moved
    // since.
    EXPECT_EQ(r->last.pressPosition, Vector2(400, 270));
    EXPECT_EQ(r->last.delta, Vector2(0, 0));

    // Movement within the threshold is no drag.
    Recorder::Journal().clear();
    // The total movement of (6, 4) is about 7.2 long, so the sequence is that of a plain click.
    UiDriver::Drag(w, Vector2(400, 270), Vector2(406, 274), 2);
    EXPECT_EQ(Recorder::Joined(), "Pad:Enter(400,270) Pad:Down(400,270) Pad:Up(406,274) Pad:Click(406,274) "
                                  "Pad:Exit(406,274)");
}

TEST_F(UiEventTest, DragOfAScrollViewTakesThePressFromAButton) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* view = MakeImage(canvas, "View", Vector2(0, 0), Vector2(300, 200));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", &view->transform(), true);
    auto& crt = static_cast<RectTransform&>(content->transform());
    crt.SetSizeDelta(Vector2(300, 600));
    // With the pivot on the top edge, the anchored y of the content is the height of its top: 100
    // puts it level with the top of a view 200 high.
    crt.SetPivot(Vector2(0.5f, 1.f));
    crt.SetAnchoredPosition(Vector2(0, 100)); // top edges together
    scroll->content = &crt;
    scroll->horizontal = false;
    // The content stops at the edge of the view, so the positions below can be given as exact
    // limits.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    int clicks = 0;
    Button* item = MakeButton(content, "Item", Vector2(0, -50), Vector2(280, 80), clicks);
    // The anchors move to the top edge of the content, so the y of -50 counts down from there. The
    // top is at 100, which puts the item at 50, where the test touches it.
    static_cast<RectTransform&>(item->transform()).SetAnchorMin(Vector2(0.5f, 1.f));
    static_cast<RectTransform&>(item->transform()).SetAnchorMax(Vector2(0.5f, 1.f));
    ASSERT_EQ(HitNames(Screen(0, 50)), (std::vector<std::string>{"Item", "View"}));

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    // The finger goes 30 across and 60 up. The item takes the press first, but the scroll view
    // above it handles the drag, so the button must let go of its press and not click on release.
    UiDriver::Drag(w, Screen(0, 50), Screen(30, 110), 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item->IsPressed());
    // Vertical only: the content followed the finger up by 60.
    EXPECT_NEAR(crt.anchoredPosition().x, 0.f, 1e-4f);
    EXPECT_NEAR(crt.anchoredPosition().y, 160.f, 1e-4f);
    // The content is 600 high in a view of 200, which leaves 400 to scroll. Moving 60 of it takes
    // the position from 1, the top, to 0.85.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 60.f / 400.f, 1e-5f);
    // Clamped: the content cannot leave the view.
    UiDriver::Drag(w, Screen(0, 50), Screen(0, 900), 3);
    // The finger asks for far more than is left. The top of the content stops at 100 + 400 = 500,
    // where the lower edges meet.
    EXPECT_NEAR(crt.anchoredPosition().y, 500.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-5f);

    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(crt.anchoredPosition().y, 100.f, 1e-3f);
    // Back at the top the item is under the same point again. Without a drag the scroll view
    // leaves the press to the button.
    UiDriver::ClickScreen(w, Screen(0, 50));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, EnterAndExitFollowTheMouse) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = MakeImage(canvas, "Panel", Vector2(0, 0), Vector2(400, 400));
    panel->AddComponent<Recorder>();
    GameObject* icon = MakeImage(panel, "Icon", Vector2(0, 0), Vector2(100, 100));
    icon->AddComponent<Recorder>();
    GameObject* badge = MakeImage(icon, "Badge", Vector2(40, 40), Vector2(20, 20));
    EventSystem* es = EventSystem::current();

    // Clears the journal, moves the mouse and runs one frame, so the returned string holds just
    // the events caused by that move.
    auto moveTo = [&](Vector2 p) {
        Recorder::Journal().clear();
        Input::Feed().MouseMove(p);
        w.Step();
        return Recorder::Joined();
    };
    // Entering goes from the hit object upwards, so the icon is told before the panel although
    // both are entered in the same frame.
    EXPECT_EQ(moveTo(Screen(0, 0)), "Icon:Enter(480,270) Panel:Enter(480,270)");
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_EQ(moveTo(Screen(5, 5)), "");
    // Onto a child without handlers: still inside the icon, nothing changes.
    EXPECT_EQ(moveTo(Screen(40, 40)), "");
    // The object under the pointer is tracked even when it has no handlers, so it can change from
    // the icon to the badge without any event.
    EXPECT_EQ(es->GetPointerData(PointerEventData::kMouseLeft)->pointerEnter.get(), badge);
    // Outside the icon, which reaches 50 from the centre, but still on the panel, which reaches
    // 200. Only the part of the chain that was left gets an Exit.
    EXPECT_EQ(moveTo(Screen(150, 0)), "Icon:Exit(630,270)");
    EXPECT_EQ(moveTo(Screen(300, 0)), "Panel:Exit(780,270)");
    EXPECT_FALSE(es->IsPointerOverGameObject());
    EXPECT_EQ(moveTo(Screen(0, 0)), "Icon:Enter(480,270) Panel:Enter(480,270)");
    // An icon that is switched off under the pointer gets no Exit. The panel was entered already
    // and stays so, which is why it gets no second Enter.
    icon->SetActive(false);
    EXPECT_EQ(moveTo(Screen(0, 0)), "");
    EXPECT_EQ(es->GetPointerData(PointerEventData::kMouseLeft)->pointerEnter.get(), panel);
}

TEST_F(UiEventTest, MouseButtonsClickAsPointersOfTheirOwn) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    int clicks = 0;
    MakeButton(canvas, "Button", Vector2(0, 0), Vector2(100, 100), clicks);
    auto& q = Input::Feed();
    // Fed straight into the input queue to pick the mouse button. Down and up are both queued
    // before any frame runs, so a quick click inside one frame must not be lost.
    q.MouseDown(1, Screen(0, 0));
    q.MouseUp(1, Screen(0, 0));
    w.Step(2);
    EXPECT_EQ(clicks, 0); // buttons answer the left button only
    q.MouseDown(0, Screen(0, 0));
    q.MouseUp(0, Screen(0, 0));
    w.Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, HandlersMayDestroyOrDisableWhatThePointerHolds) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* pad = MakeImage(canvas, "Pad", Vector2(0, 0), Vector2(200, 200));
    auto* r = pad->AddComponent<Recorder>();
    r->onEvent = [&](const std::string& what) {
        // Destroy is deferred, so the pad is still there when this handler returns. The rest of
        // the drag then runs with the object under the finger gone.
        if (what == "Down") Object::Destroy(pad);
    };
    UiDriver::Drag(w, Screen(0, 0), Screen(50, 0), 2);
    // After the press nothing more is recorded: no drag, release or exit goes to the destroyed
    // object.
    EXPECT_EQ(Recorder::Joined(), "Pad:Enter(480,270) Pad:Down(480,270)");

    // Turning the event system off releases a press without a click.
    int clicks = 0;
    MakeButton(canvas, "Button", Vector2(0, 0), Vector2(100, 100), clicks);
    Button* b = canvas->transform().Find("Button")->gameObject().GetComponent<Button>();
    UiDriver::Press(w, Screen(0, 0));
    EXPECT_TRUE(b->IsPressed());
    // Takes effect at once, with no frame in between: the held button is let go inside this call.
    EventSystem::current()->SetEnabled(false);
    EXPECT_FALSE(b->IsPressed());
    // The finger lifts while the system is off. That must neither click now nor leave a stale
    // press behind for when it is switched on again.
    UiDriver::Release(w, Screen(0, 0));
    EventSystem::current()->SetEnabled(true);
    UiDriver::ClickScreen(w, Screen(0, 0));
    // Only the full tap made after switching on is counted.
    EXPECT_EQ(clicks, 1);

    // Also from inside a handler, with a second finger waiting in the same frame.
    b->onClick.AddListener([] { EventSystem::current()->SetEnabled(false); });
    UiDriver::Press(w, Screen(0, 0));
    // Both touches are queued for the same frame. The release of the first finger clicks the
    // button, whose listener turns the system off before the second finger has been handled.
    Input::Feed().TouchUp(0, Screen(0, 0));
    Input::Feed().TouchDown(1, Screen(0, 0));
    w.Step();
    // The count goes up because the counting listener was added first and runs in the same click
    // as the one that switches the system off.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FALSE(EventSystem::current()->enabled());
    // The second finger is not picked up once the system is off, so it leaves no pointer data
    // behind.
    EXPECT_EQ(EventSystem::current()->GetPointerData(1), nullptr);
}
