/*
 * Drives the UI widgets with simulated presses, moves and clicks, and checks the state, callbacks
 * and geometry that result. A test gets its own world from the fixture, builds a canvas and
 * widgets through the fixture's helpers or loads them from content, attaches listeners, and then
 * acts at screen coordinates. The literal coordinates rest on a 960x540 screen with its origin at
 * the bottom left and its centre at (480, 270), where one canvas unit is one pixel. The scaler
 * tests reuse the same fixture at other resolutions, while the UTF-8 tests need no world at all.
 */
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace eng;

namespace {

// GoogleTest constructs a new fixture for each test, so objects and screen size are set up afresh
// through the world member, which exists before the test body runs.
class UiWidgetTest : public ::testing::Test {
protected:
    GameObject* MakeCanvas() {
        GameObject* go = GameObject::Create("Canvas", nullptr, true);
        go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>();
        return go;
    }
    // The position is an offset from the parent's centre until a test moves the anchors: (0, 0) on
    // a 960x540 canvas lands at screen (480, 270). The cast is unchecked, so the object must own a
    // RectTransform, which the last argument of Create has to provide. The Image goes on before T,
    // so T joins an object that already has a graphic for the pointer to hit.
    template <class T> T* Make(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, &parent->transform(), true);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go->AddComponent<T>();
    }
    static RectTransform& Rect(GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

    TestWorld w{TestWorldOptions::Fixtures()};
};

} // namespace

// Covers the path from scene content to working widgets: nothing is built by hand here, so a
// failure can come from the content as well as from the widget code.
TEST_F(UiWidgetTest, MenuFromContentLaysOutAndAnswersClicks) {
    ASSERT_TRUE(w.LoadScene("Test_UiMenu")) << w.log().Dump();
    GameObject* play = GameObject::Find("Canvas/Panel/Play");
    ASSERT_NE(play, nullptr);
    int plays = 0, closes = 0;
    play->GetComponent<Button>()->onClick.AddListener([&] { ++plays; });
    GameObject::Find("Canvas/Panel/Close")->GetComponent<Button>()->onClick.AddListener([&] { ++closes; });

    EXPECT_TRUE(UiDriver::ClickPath(w, "Canvas/Panel/Play"));
    EXPECT_EQ(plays, 1);
    // Close sits 20 units in from the top right corner: its centre is (960-50, 540-50).
    EXPECT_EQ(*UiPointer::ScreenCenterOf("Canvas/Panel/Close"), Vector2(910, 490));
    // 25 units from the centre on both axes is inside the button. The next click, 35 units out on
    // both axes, is outside and must leave the count at 1.
    UiDriver::ClickScreen(w, Vector2(935, 515));
    EXPECT_EQ(closes, 1);
    UiDriver::ClickScreen(w, Vector2(945, 525)); // past the corner of the button
    EXPECT_EQ(closes, 1);

    auto* image = play->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Sliced);
    ASSERT_NE(image->sprite.get(), nullptr);
    EXPECT_EQ(image->sprite->name, "ButtonFrame");
    EXPECT_EQ(image->sprite->size, Vector2(180, 64));
    EXPECT_EQ(play->GetComponent<Button>()->colors.pressedColor, Color(128 / 255.f, 128 / 255.f, 128 / 255.f));
    EXPECT_FLOAT_EQ(GameObject::Find("Canvas/Panel/Hp")->GetComponent<Image>()->fillAmount(), 1.f);

    // The content's text was longer than the field's limit.
    auto* field = GameObject::Find("Canvas/Panel/Name")->GetComponent<InputField>();
    EXPECT_EQ(field->text(), "坦克大战");
    EXPECT_EQ(field->textComponent->text, "坦克大战");

    auto* sound = GameObject::Find("Canvas/Panel/Sound")->GetComponent<Toggle>();
    auto* check = GameObject::Find("Canvas/Panel/Sound/Check")->GetComponent<Image>();
    EXPECT_FALSE(sound->isOn());
    // The check mark shows the toggle's state through its canvas alpha, 0 while off and 1 right
    // after the click, with no frame stepped by the test in between.
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 0.f);
    EXPECT_TRUE(UiDriver::ClickPath(w, "Canvas/Panel/Sound"));
    EXPECT_TRUE(sound->isOn());
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 1.f);
}

// One screen setup with its expected outcome. The canvas size is the screen size divided by the
// scale: 1280x960 at 4/3 gives 960x720.
struct ScalerCase {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
    Vector2 canvasSize;
};

// GoogleTest wants unique names made of letters, digits and underscores, so the match is written
// as a whole percentage: 2400x1080 at 0.5 becomes "2400x1080Match50". The mode's value indexes the
// array, so the array must follow the enum's order and grow with it.
std::string ScalerName(const ::testing::TestParamInfo<ScalerCase>& info) {
    static const char* modes[] = {"Match", "Expand", "Shrink"};
    const ScalerCase& c = info.param;
    return std::to_string(c.width) + "x" + std::to_string(c.height) + modes[static_cast<int>(c.mode)] +
           std::to_string(static_cast<int>(c.match * 100));
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScalerCase. Without it a failure would print the case as raw bytes.
void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode) << " match " << c.match;
}

// The interface adds GetParam to the existing fixture; deriving from TestWithParam as well would
// bring in a second Test base.
class UiScalerTest : public UiWidgetTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(UiScalerTest, RootCanvasCoversTheScreenInReferenceUnits) {
    const ScalerCase& c = GetParam();
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    int clicks = 0;
    // 50 units in from the top right corner.
    auto* b = Make<Button>(canvas, "Corner", Vector2(-50, -50), Vector2(60, 60));
    // With both anchors on the top right corner the button's (-50, -50) is measured from there. At
    // 1280x960 and scale 4/3 its centre comes to about (1213.3, 893.3) in pixels.
    Rect(&b->gameObject()).SetAnchorMin(Vector2(1, 1));
    Rect(&b->gameObject()).SetAnchorMax(Vector2(1, 1));
    b->onClick.AddListener([&] { ++clicks; });

    // The canvas follows the resolution at once, not only at the next frame.
    Screen::SetResolution(c.width, c.height, true);
    auto* cv = canvas->GetComponent<Canvas>();
    EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-4f);
    const auto r = Rect(canvas).rect();
    EXPECT_NEAR(r.width, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(r.height, c.canvasSize.y, 1e-2f);
    const Vector2 centre = UiPointer::ScreenCenterOf(Rect(&b->gameObject()));
    EXPECT_NEAR(centre.x, c.width - 50 * c.scale, 1e-2f);
    EXPECT_NEAR(centre.y, c.height - 50 * c.scale, 1e-2f);
    // 25 units off the centre is still on the 60-unit button, at any scale.
    UiDriver::ClickScreen(w, centre + Vector2(25, 25) * c.scale);
    EXPECT_EQ(clicks, 1);
    // 35 units exceed the button's half width of 30, so this click misses. At scale 2 that is 70
    // pixels against 60, which shows that the hit area grows with the canvas.
    UiDriver::ClickScreen(w, centre + Vector2(35, 0) * c.scale);
    EXPECT_EQ(clicks, 1);
}

// The two candidate scales are width / 960 and height / 540. Match 0 takes the first and match 1
// the second; 0.5 takes their geometric mean, so 2400x1080 gives sqrt(2.5 * 2), about 2.236. For
// 1280x960 the candidates are 1.333 and 1.778: Expand takes the smaller, so the canvas is at least
// the reference size on both axes, and Shrink takes the larger, so it is at most that size.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, UiScalerTest,
    ::testing::Values(
        ScalerCase{960, 540, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1, {960, 540}},
        ScalerCase{1920, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2, {960, 540}},
        // A 4:3 screen matched on width keeps the 960 width and grows taller.
        ScalerCase{1280, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 4.f / 3.f, {960, 720}},
        ScalerCase{1280, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 960.f / 540.f, {720, 540}},
        ScalerCase{2400,
                   1080,
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                   0.5f,
                   std::sqrt(2.5f * 2.f),
                   {2400 / std::sqrt(5.f), 1080 / std::sqrt(5.f)}},
        ScalerCase{1280, 960, CanvasScaler::ScreenMatchMode::Expand, 0, 4.f / 3.f, {960, 720}},
        ScalerCase{1280, 960, CanvasScaler::ScreenMatchMode::Shrink, 0, 960.f / 540.f, {720, 540}}),
    ScalerName);

TEST_F(UiWidgetTest, ResolutionListenersHearChangesOnly) {
    std::vector<std::string> heard;
    const int id = Screen::AddResolutionListener(
        [&](int width, int height) { heard.push_back(std::to_string(width) + "x" + std::to_string(height)); });
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    // Setting the size already in force is no change and stays unheard. Of the calls that follow,
    // 1280x720 is heard, a width of 0 is refused with one logged error, and 800x600 takes effect
    // after the listener has gone.
    Screen::SetResolution(960, 540, true);
    Screen::SetResolution(1280, 720, false);
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "SetResolution"), 1);
    Screen::RemoveResolutionListener(id);
    Screen::SetResolution(800, 600, true);
    EXPECT_EQ(heard, std::vector<std::string>{"1280x720"});
    EXPECT_EQ(Screen::width(), 800);
}

TEST_F(UiWidgetTest, RotatedRectsAreHitWhereTheyAreDrawn) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    auto* bar = Make<Button>(canvas, "Bar", Vector2(0, 0), Vector2(200, 20));
    bar->onClick.AddListener([&] { ++clicks; });
    bar->transform().SetLocalEulerAngles(Vector3(0, 0, 90)); // now 20 wide and 200 tall
    Vector2 local;
    // The point is 80 pixels above the centre. After a quarter turn counterclockwise the bar's own
    // x axis points up the screen, so the local point is (80, 0) and not (0, 80).
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(&bar->gameObject()), Vector2(480, 350), local));
    EXPECT_NEAR(local.x, 80.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
    // 80 pixels to the right would hit the unrotated bar, which reaches 100 to each side, but the
    // turned one reaches only 10. The next point, 5 right and 80 up, is inside only because of the
    // turn.
    UiDriver::ClickScreen(w, Vector2(560, 270));
    EXPECT_EQ(clicks, 0);
    UiDriver::ClickScreen(w, Vector2(485, 350));
    EXPECT_EQ(clicks, 1);
    // Seen edge-on it has no area at all.
    bar->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(Rect(&bar->gameObject()), Vector2(480, 270)));
}

// The limit and length count characters, not bytes, and the limit may exceed the length, in which
// case the text comes back whole.
struct TruncateCase {
    const char* text;
    size_t limit;
    const char* expected;
    size_t length; // characters in the whole text
};

void PrintTo(const TruncateCase& c, std::ostream* os) {
    *os << "limit " << c.limit << " of " << c.length;
}

class Utf8Test : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Utf8Test, CutsWholeCharactersOnly) {
    const auto& c = GetParam();
    EXPECT_EQ(std::string(Utf8::Truncate(c.text, c.limit)), c.expected);
    EXPECT_EQ(Utf8::Length(c.text), c.length);
}

// A lone lead byte, a sequence cut short and an overlong form such as C0 AF are all malformed, and
// each of their bytes counts as one character. In E5 9D 41 the third byte is no continuation byte,
// so it stays an "A" of its own and the length is 3. Some literals are split because a hex escape
// takes in every hex digit after it: "\xFF" followed directly by "b" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test,
                         ::testing::Values(TruncateCase{"坦克大战开始了", 5, "坦克大战开", 7},
                                           TruncateCase{"ab坦c", 3, "ab坦", 4}, TruncateCase{"ab坦c", 2, "ab", 4},
                                           TruncateCase{"\xF0\x9F\x98\x80"
                                                        "a",
                                                        1, "\xF0\x9F\x98\x80", 2},
                                           TruncateCase{"short", 10, "short", 5},
                                           // Malformed bytes count one each and are never read past.
                                           TruncateCase{"a\xFF"
                                                        "b",
                                                        2, "a\xFF", 3},
                                           TruncateCase{"\xE5\x9D", 1, "\xE5", 2},
                                           TruncateCase{"\xE5\x9D\x41", 2, "\xE5\x9D", 3},
                                           TruncateCase{"\xC0\xAF", 1, "\xC0", 2}),
                         [](const ::testing::TestParamInfo<TruncateCase>& info) {
                             // The texts hold characters that are not allowed in test names, so
                             // the case's index serves instead.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(UiWidgetTest, InputFieldLimitsAndEditsByCharacter) {
    GameObject* canvas = MakeCanvas();
    auto* field = Make<InputField>(canvas, "Name", Vector2(0, 0), Vector2(300, 50));
    auto* label = GameObject::Create("Text", &field->transform(), true)->AddComponent<Text>();
    // The label is a child of the field. Taking it out of raycasts keeps it from being what the
    // focusing click lands on.
    label->raycastTarget = false;
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    field->SetCharacterLimit(5);
    field->SetText("坦克大战开始了");
    EXPECT_EQ(field->text(), "坦克大战开");
    // Five characters of three bytes each: the limit of 5 is not a limit on bytes.
    EXPECT_EQ(field->text().size(), 15u);
    field->SetText("坦克大战开始"); // cuts to the same text: no change
    EXPECT_EQ(changes, std::vector<std::string>{"坦克大战开"});
    // Lowering the limit cuts the text already held and refreshes the label at once, without
    // waiting for another SetText.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "坦克");
    EXPECT_EQ(label->text, "坦克");

    // Typing needs focus, which a click gives; typing past the limit is dropped.
    field->SetCharacterLimit(4);
    // There is room for two more characters here, so only the missing focus can explain why the
    // text stays as it is.
    field->AppendText("大");
    EXPECT_EQ(field->text(), "坦克");
    UiDriver::ClickScreen(w, Vector2(480, 270));
    EXPECT_TRUE(field->isFocused());
    // Two of the four characters still fit, so the input is cut rather than refused as a whole.
    // Backspace then removes one character, which is three bytes.
    field->AppendText("大战开始");
    EXPECT_EQ(field->text(), "坦克大战");
    field->Backspace();
    EXPECT_EQ(field->text(), "坦克大");
    field->contentType = InputField::ContentType::Password;
    // The edit also redraws the label under the new content type. The text is now four characters
    // in ten bytes, and the label shows four stars, one per character.
    field->AppendText("x");
    EXPECT_EQ(label->text, "****");
    // Pressing elsewhere takes the selection away and ends the edit.
    UiDriver::ClickScreen(w, Vector2(10, 10));
    EXPECT_FALSE(field->isFocused());
    // Listeners get the real text, not the stars, and get it once for the whole edit.
    EXPECT_EQ(ends, std::vector<std::string>{"坦克大x"});
}

TEST_F(UiWidgetTest, FillAmountStaysWithinZeroAndOne) {
    GameObject* canvas = MakeCanvas();
    auto* image = GameObject::Create("Bar", &canvas->transform(), true)->AddComponent<Image>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN needs its own case: comparisons with it are false, so a clamp built from plain less-than
    // and greater-than tests would let it through. It has to end as 0.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{1.5f, 1.f}, {-0.2f, 0.f}, {0.3f, 0.3f}, {nan, 0.f}}) {
        image->SetFillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount(), out) << in;
    }
}

TEST_F(UiWidgetTest, ToggleGroupKeepsOneOn) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        auto* t = Make<Toggle>(canvas, "T" + std::to_string(i), Vector2(-100.f + 100.f * i, 0), Vector2(80, 80));
        // The starting state is set before the listener is added and without notifying, so the
        // list of heard events begins with the first click. The toggles are centred at x = 380,
        // 480 and 580 and are 80 wide, so they do not overlap.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    w.Step();
    UiDriver::ClickScreen(w, Vector2(480, 270)); // T1
    // The order matters: the toggle that was on reports going off before the clicked one reports
    // coming on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    // The one that is on cannot be clicked off...
    UiDriver::ClickScreen(w, Vector2(480, 270));
    EXPECT_TRUE(toggles[1]->isOn());
    // ...unless the group allows none.
    group->allowSwitchOff = true;
    UiDriver::ClickScreen(w, Vector2(480, 270));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(heard.back(), "1-");
}

TEST_F(UiWidgetTest, SliderFollowsThePointerWithinItsRange) {
    GameObject* canvas = MakeCanvas();
    auto* slider = Make<Slider>(canvas, "Volume", Vector2(0, 0), Vector2(200, 20));
    auto* fill = GameObject::Create("Fill", &slider->transform(), true);
    slider->fillRect = &Rect(fill);
    slider->maxValue = 10.f;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider spans x = 380 to 580, so 52 / 200 of a range of 10 is 2.6, which rounds to 3.
    // Moving to 436 gives 2.8, again 3, and so raises no second event.
    UiDriver::Press(w, Vector2(380 + 52, 270)); // 26% along
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    // The drag starts at once and keeps going past the end.
    UiDriver::MoveTo(w, Vector2(436, 275));
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    // This point is beyond the slider's end and above its 20-unit height. The drag still holds,
    // and the value stops at the maximum.
    UiDriver::MoveTo(w, Vector2(700, 300));
    UiDriver::Release(w, Vector2(700, 300));
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    EXPECT_EQ(heard, (std::vector<float>{3.f, 10.f}));
    // The fill is sized through its right anchor, which holds the value as a fraction of the
    // range: 10 of 10 gives 1, and the -4 below, clamped to 0, gives 0.
    EXPECT_FLOAT_EQ(Rect(fill).anchorMax().x, 1.f);
    slider->SetValue(-4.f);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    EXPECT_FLOAT_EQ(Rect(fill).anchorMax().x, 0.f);
    slider->interactable = false;
    // Pressing here would give about 4.5 before rounding if the slider still reacted, so a value
    // of 0 proves the press was ignored.
    UiDriver::Press(w, Vector2(470, 270));
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
}

TEST_F(UiWidgetTest, SpritesLoadStrictlyFromTheirFiles) {
    auto s = Resources::Load<Sprite>("Test/Ui/ButtonFrame");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size, Vector2(180, 64));
    EXPECT_EQ(s->border, Vector4(12, 12, 12, 12));
    EXPECT_EQ(s->texture, "ui_common");
    for (const char* bad : {"Test/Ui/Missing", "Test/Ui/BrokenSprite", "Test/Ui/NotJson"}) {
        // Clearing the log first ties the count to this path alone: each bad file must yield null
        // and exactly one error that names it.
        w.log().Clear();
        EXPECT_EQ(Resources::Load<Sprite>(bad), nullptr) << bad;
        EXPECT_EQ(w.log().Count(LogLevel::Error, bad), 1) << w.log().Dump();
    }

    GameObject* canvas = MakeCanvas();
    auto* image = GameObject::Create("Icon", &canvas->transform(), true)->AddComponent<Image>();
    auto& rt = Rect(&image->gameObject());
    // Stretched anchors make the size delta an addition to the parent's size, so 180x64 on a
    // 960x540 canvas would come out as 1140x604. SetNativeSize therefore has to bring the maximum
    // anchor back to the minimum, which the last check confirms.
    rt.SetAnchorMin(Vector2(0, 0));
    rt.SetAnchorMax(Vector2(1, 1));
    image->sprite = AssetRef<Sprite>("Test/Ui/ButtonFrame");
    image->SetNativeSize();
    EXPECT_EQ(rt.rect().size(), Vector2(180, 64));
    EXPECT_EQ(rt.anchorMax(), Vector2(0, 0));
}

namespace {
// A child's top left corner measured right and down from its parent's top left corner.
Vector2 FromTopLeft(RectTransform& child) {
    auto& parent = static_cast<RectTransform&>(*child.parent());
    const auto pr = parent.rect();
    const auto r = child.rect();
    const Vector3 p = child.localPosition();
    // A rect is relative to its own pivot and y points up, hence the top edges and the reversed
    // subtraction. For a 100x30 row with pivot (0.2, 0.7) at (-125, 81) in a 300x200 list pivoted
    // at its centre, x is -125 - 20 + 150 = 5 and y is 100 - (81 + 9) = 10. Rotation and scale are
    // left out, so this holds for unrotated, unscaled children only.
    return Vector2(p.x + r.x - pr.x, pr.yMax() - (p.y + r.yMax()));
}
} // namespace

TEST_F(UiWidgetTest, LayoutGroupsPlaceTheirActiveChildren) {
    GameObject* canvas = MakeCanvas();
    GameObject* list = GameObject::Create("List", &canvas->transform(), true);
    Rect(list).SetSizeDelta(Vector2(300, 200));
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), &list->transform(), true);
        Rect(row).SetSizeDelta(Vector2(100.f + 10.f * i, 30));
        Rect(row).SetPivot(Vector2(0.2f, 0.7f)); // any pivot: the corner is what is placed
        rows.push_back(&Rect(row));
    }
    rows[1]->gameObject().SetActive(false);
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->padding.left = 5;
    v->padding.top = 10;
    v->spacing = 4;
    w.Step(); // groups lay out at the start of each frame
    // Tops follow from padding 10, height 30 and spacing 4, giving 10, 44 and 78. The inactive
    // Row1 takes neither a slot nor a gap, so Row2 is at 44.
    EXPECT_EQ(FromTopLeft(*rows[0]), Vector2(5, 10));
    EXPECT_EQ(FromTopLeft(*rows[2]), Vector2(5, 44));
    EXPECT_EQ(FromTopLeft(*rows[3]), Vector2(5, 78));
    // Or at once when forced.
    v->childAlignment = TextAnchor::UpperCenter;
    rows[1]->gameObject().SetActive(true);
    Canvas::ForceUpdateCanvases();
    // Centring uses the width left after the padding, 300 - 5 = 295, so the 110-wide row starts at
    // 97.5. Now that Row1 counts again, Row3 moves down one slot to 112.
    EXPECT_EQ(FromTopLeft(*rows[1]), Vector2(5 + (295 - 110) / 2.f, 44));
    EXPECT_EQ(FromTopLeft(*rows[3]), Vector2(5 + (295 - 130) / 2.f, 112));
    // The vertical group has to be gone before the grid arrives, or two groups would be placing
    // the same rows.
    Object::DestroyImmediate(v);

    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(50, 40);
    grid->spacing = Vector2(10, 5);
    Rect(list).SetSizeDelta(Vector2(180, 200)); // three 50-wide cells fit with their gaps
    w.Step();
    // Three cells and two gaps take 170 of the 180 units; a fourth cell would need 230. Row3
    // therefore wraps to the second line, at 40 + 5 = 45, and takes the cell's size in place of
    // its own.
    EXPECT_EQ(FromTopLeft(*rows[2]), Vector2(120, 0));
    EXPECT_EQ(FromTopLeft(*rows[3]), Vector2(0, 45));
    EXPECT_EQ(rows[3]->rect().size(), Vector2(50, 40));
    // The fixed count overrides what would fit. The block is 2 * 50 + 10 = 110 wide and 2 * 40 + 5
    // = 85 high, so it starts at (70, 115) in the 180x200 list.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::LowerRight;
    w.Step();
    // Two columns of two rows, pushed into the lower right corner.
    EXPECT_EQ(FromTopLeft(*rows[0]), Vector2(180 - 110, 200 - 85));
    EXPECT_EQ(FromTopLeft(*rows[3]), Vector2(180 - 50, 200 - 40));
}
