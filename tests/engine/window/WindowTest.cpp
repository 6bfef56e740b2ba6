#include "engine/window/Window.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/support/Picture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WindowShots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

using namespace eng;

namespace {

class WindowTest : public ::testing::Test {
protected:
    void OpenWindow(int width = 0, int height = 0) {
        std::string error;
        Window::Options o;
        o.width = width;
        o.height = height;
        ASSERT_TRUE(win.Open(o, error)) << error;
    }
    // The side view: an orthographic main camera on black that looks along -x, so world z runs right on screen.
    Camera* MakeSideCamera() {
        GameObject* camGo = GameObject::Create("Main Camera", nullptr, true);
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5.f;
        cam->backgroundColor = Color(0.f, 0.f, 0.f, 1.f);
        camGo->transform().SetPosition(Vector3(10.f, 0.f, 0.f));
        camGo->transform().SetEulerAngles(Vector3(0.f, -90.f, 0.f));
        return cam;
    }
    GameObject* MakeCanvas() {
        GameObject* go = GameObject::Create("Canvas", nullptr, true);
        go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>();
        return go;
    }
    Image* MakeImage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
        GameObject* go = GameObject::Create(name, &parent->transform(), true);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        auto* img = go->AddComponent<Image>();
        img->color = color;
        return img;
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void PushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // The window's events taken in, then a frame.
    void Pump() {
        ASSERT_TRUE(win.PumpEvents());
        w.Step();
    }
    void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    // The mouse's finger as the frame just stepped sees it: "none" or its phase.
    static std::string Finger() {
        for (int i = 0; i < Input::touchCount(); ++i)
            if (const Touch t = Input::GetTouch(i); t.fingerId == 0) {
                static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
                return names[static_cast<int>(t.phase)];
            }
        return "none";
    }
    // A white text of this alpha in the middle of the frame, in big letters.
    Text* MakeText(GameObject* parent, const std::string& text, float alpha) {
        GameObject* go = GameObject::Create("Label", &parent->transform(), true);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(Vector2(600.f, 200.f));
        auto* t = go->AddComponent<Text>();
        t->text = text;
        t->fontSize = 96;
        t->alignment = TextAnchor::MiddleCenter;
        t->color = Color(1.f, 1.f, 1.f, alpha);
        return t;
    }
    // The strongest red over the middle of the frame, where the text stands on a blue background.
    static int PeakRed(const Picture& p) {
        int peak = 0;
        for (float y = 180.f; y < 360.f; y += 1.f)
            for (float x = 200.f; x < 760.f; x += 1.f)
                peak = std::max(peak, static_cast<int>((p.AtScreen(x, y) >> 16) & 0xffu));
        return peak;
    }
    Picture Shot() { return screen.Shot(); }

    TestWorld w;
    WindowShots screen;
    eng::Window& win = screen.win;
};

} // namespace

// The frame keeps the phone's aspect in any window: bars fill the rest, and pointer positions map through the
// scale into the game's screen points (origin bottom left), none in the bars.
TEST_F(WindowTest, TheFrameIsLetterboxedAndWindowPixelsMapToScreenPoints) {
    struct Case {
        int w, h;
        Rect viewport;
    } cases[] = {
        {960, 540, Rect(0, 0, 960, 540)},
        {1920, 1080, Rect(0, 0, 1920, 1080)},
        {960, 960, Rect(0, 210, 960, 540)},  // bars above and below
        {1400, 540, Rect(220, 0, 960, 540)}, // bars at the sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        OpenWindow(c.w, c.h);
        const Rect v = win.viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 0.5f);
        EXPECT_NEAR(v.y, c.viewport.y, 0.5f);
        EXPECT_NEAR(v.width, c.viewport.width, 0.5f);
        EXPECT_NEAR(v.height, c.viewport.height, 0.5f);
        // The frame's top left pixel is the screen's top left; its bottom right the screen's bottom right.
        auto tl = win.WindowToScreen(static_cast<int>(v.x), static_cast<int>(v.y));
        auto br = win.WindowToScreen(static_cast<int>(v.x + v.width) - 1, static_cast<int>(v.y + v.height) - 1);
        ASSERT_TRUE(tl && br);
        EXPECT_NEAR(tl->x, 0.f, 1.f);
        EXPECT_NEAR(tl->y, 540.f, 1.f);
        EXPECT_NEAR(br->x, 960.f, 1.f);
        EXPECT_NEAR(br->y, 0.f, 1.f);
        if (v.x > 0) {
            EXPECT_FALSE(win.WindowToScreen(static_cast<int>(v.x) - 1, 270));
        }
        if (v.y > 0) {
            EXPECT_FALSE(win.WindowToScreen(480, static_cast<int>(v.y) - 1));
        }
    }
}

// The mouse is the finger: a click in the window is a tap of the button under it, wherever the window's scale
// puts it; a click elsewhere taps nothing. Escape is the back key; closing the window asks to quit.
TEST_F(WindowTest, MouseClicksTapButtonsEscapeIsTheBackKeyAndClosingAsksToQuit) {
    OpenWindow(1920, 1080);
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    // Canvas point (-240, 135) is screen (240, 405): window pixel (480, 270) at twice the size.
    MakeImage(canvas, "Btn", Vector2(-240.f, 135.f), Vector2(100.f, 60.f), Color::white())
        ->gameObject()
        .AddComponent<Button>()
        ->onClick.AddListener([&clicks] { ++clicks; });
    w.Step();
    auto click = [&](int x, int y) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        ASSERT_TRUE(win.PumpEvents());
        w.Step();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        ASSERT_TRUE(win.PumpEvents());
        w.Step(2);
    };
    click(480, 270);
    EXPECT_EQ(clicks, 1);
    click(1400, 800);
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_TRUE(win.PumpEvents());
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    ASSERT_TRUE(win.PumpEvents());
    w.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(win.PumpEvents());
    EXPECT_TRUE(win.closeRequested());
}

// The world is drawn through the main camera in its materials' colours (tinted where set) and the UI on top:
// filled images only as far as they are filled, hidden objects not at all.
TEST_F(WindowTest, DrawsRenderersThroughTheMainCameraAndTheUiOnTop) {
    OpenWindow();
    Camera* cam = MakeSideCamera();
    GameObject* box = GameObject::Create("Box", nullptr, true);
    box->transform().SetPosition(Vector3(0.f, 2.f, 3.f));
    auto* r = box->AddComponent<MeshRenderer>();
    r->materials.resize(1);
    r->materials[0].SetColor(Color(1.f, 0.5f, 0.f, 1.f));
    r->materials[0].SetColor("_TintColor", Color(0.5f, 1.f, 1.f, 1.f));
    GameObject* canvas = MakeCanvas();
    Image* bar = MakeImage(canvas, "Bar", Vector2(0.f, -200.f), Vector2(200.f, 40.f), Color(0.f, 0.f, 1.f, 1.f));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    Image* hidden = MakeImage(canvas, "Hidden", Vector2(0.f, 200.f), Vector2(100.f, 40.f), Color(0.f, 1.f, 0.f, 1.f));
    hidden->gameObject().SetActive(false);
    w.Step();

    const Vector3 at = cam->WorldToScreenPoint(box->transform().position());
    ASSERT_GT(at.x, 480.f) << "z should run right";
    const Picture p = Shot();
    ASSERT_EQ(p.w, 960);
    ASSERT_EQ(p.h, 540);
    EXPECT_EQ(p.AtScreen(at.x, at.y), Picture::Argb(Color(0.5f, 0.5f, 0.f, 1.f)));
    EXPECT_EQ(p.AtScreen(at.x, at.y), Picture::Argb(Window::ShapeColor(*r)));
    EXPECT_EQ(p.AtScreen(100.f, 270.f), 0xff000000u); // background
    // The bar spans screen x 380..580 at y 70; a quarter of it is filled from the left.
    // Without art it is its colour shaded by its name, so only blue stays.
    const uint32_t blue = p.AtScreen(385.f, 70.f);
    EXPECT_GT(blue & 0xffu, 0u);
    EXPECT_EQ(blue & 0xffff00u, 0u);
    EXPECT_EQ(p.AtScreen(425.f, 70.f), blue);
    EXPECT_EQ(p.AtScreen(500.f, 70.f), 0xff000000u);
    EXPECT_EQ(p.AtScreen(480.f, 470.f), 0xff000000u); // the hidden image
}

// The shipped content's pictures: every sprite file loads and its picture is there and loads (the texture it
// names, or the one made for a sprite that names none), as does the picture of every texture a material is given; the
// ten digits of each number style are ten different pictures.
TEST_F(WindowTest, EverySpriteHasAPictureThatLoadsAndEachDigitStyleHasTenDifferentDigits) {
    const std::filesystem::path res = Resources::ResourcesDir();
    int named = 0, plain = 0, textures = 0;
    std::map<std::string, std::vector<Picture>> digits;
    for (const auto& e : std::filesystem::recursive_directory_iterator(res)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        const std::string path = std::filesystem::relative(e.path(), res).replace_extension().generic_string();
        if (j.is_object() && j.size() == 1 && j.contains("texture") && j["texture"].is_object()) {
            // A texture a material is given: its picture stands beside it.
            SCOPED_TRACE(path);
            EXPECT_GT(Picture::Load(res / (path + ".png")).w, 0);
            ++textures;
            continue;
        }
        if (!j.is_object() || !j.contains("sprite")) continue;
        SCOPED_TRACE(path);
        const auto sprite = Sprite::Load(path);
        ASSERT_NE(sprite, nullptr);
        const std::filesystem::path file = sprite->texture.empty()
                                               ? res / "Textures" / "Sprites" / (sprite->name + ".png")
                                               : res / "Textures" / sprite->texture;
        const Picture p = Picture::Load(file);
        EXPECT_GT(p.w, 0) << file;
        EXPECT_GT(p.h, 0) << file;
        (sprite->texture.empty() ? plain : named)++;
        if (path.starts_with("UI/Numbers/") && sprite->name.size() == 1)
            digits[std::filesystem::path(path).parent_path().string()].push_back(p);
    }
    EXPECT_GE(named, 280);
    EXPECT_GT(plain, 0);
    EXPECT_GT(textures, 0);
    ASSERT_GE(digits.size(), 20u);
    for (const auto& [style, pics] : digits) {
        SCOPED_TRACE(style);
        ASSERT_EQ(pics.size(), 10u);
        for (size_t a = 0; a < pics.size(); ++a)
            for (size_t b = a + 1; b < pics.size(); ++b)
                EXPECT_NE(pics[a].px, pics[b].px) << a << " and " << b;
    }
}

// A sprite's picture is drawn over its rect tinted by the image's colour; a world object is drawn as the
// picture of its template over its body, mirrored when it looks the other way.
TEST_F(WindowTest, PicturesAreTintedByTheirColourAndWorldPicturesFaceTheirObjectsWay) {
    OpenWindow();
    GameObject* canvas = MakeCanvas();
    Image* bar = MakeImage(canvas, "Bar", Vector2(-200.f, -200.f), Vector2(480.f, 22.f), Color::white());
    bar->sprite = AssetRef<Sprite>(std::string("UI/BossHp/HpBar0"));
    Image* dim = MakeImage(canvas, "Dim", Vector2(-200.f, -150.f), Vector2(480.f, 22.f), Color(0.5f, 0.5f, 0.5f, 1.f));
    dim->sprite = AssetRef<Sprite>(std::string("UI/BossHp/HpBar0"));

    Camera* cam = MakeSideCamera();
    GameObject* monster = GameObject::Create("Monster1(Clone)", nullptr, true);
    monster->transform().SetPosition(Vector3(0.f, 1.f, 2.f));
    auto* body = monster->AddComponent<CapsuleCollider>();
    body->radius = 0.6f;
    body->height = 2.f;
    w.Step();

    const Picture right = Shot();
    EXPECT_TRUE(win.fallbackLabels().empty());
    // The bar's lower part is its plain colour; the dimmed copy is half as bright.
    const uint32_t full = right.AtScreen(280.f, 64.f), half = right.AtScreen(280.f, 114.f);
    EXPECT_EQ(full, 0xffdc2828u);
    EXPECT_EQ(half, 0xff6e1414u);

    // The monster's picture fills its body's box with more than one colour, and mirrors when it turns round.
    const Vector3 at = cam->WorldToScreenPoint(monster->transform().position());
    const int x0 = static_cast<int>(at.x) - 25, x1 = static_cast<int>(at.x) + 25;
    std::map<uint32_t, int> colours;
    for (int x = x0; x < x1; ++x)
        ++colours[right.AtScreen(static_cast<float>(x), at.y)];
    EXPECT_GE(colours.size(), 3u);
    monster->transform().SetEulerAngles(Vector3(0.f, 180.f, 0.f));
    w.Step();
    const Picture left = Shot();
    // The picture's own left and right edges give the line it turns about.
    float l = 1e9f, r = -1e9f;
    for (float y = at.y - 40.f; y < at.y + 40.f; y += 2.f)
        for (int x = x0 - 20; x < x1 + 20; ++x)
            if (right.AtScreen(static_cast<float>(x), y) != 0xff000000u) {
                l = std::min(l, static_cast<float>(x));
                r = std::max(r, static_cast<float>(x));
            }
    ASSERT_LT(l, r);
    // Where the picture is not the same on both sides, the turned one holds the other side's colour.
    int sided = 0, same = 0, mirrored = 0;
    for (float y = at.y - 40.f; y < at.y + 40.f; y += 2.f)
        for (int x = x0; x < x1; ++x) {
            const float fx = static_cast<float>(x), mx = l + r - fx;
            const uint32_t c = right.AtScreen(fx, y);
            if (c == right.AtScreen(mx, y) || c == right.AtScreen(mx - 1.f, y) || c == right.AtScreen(mx + 1.f, y))
                continue;
            ++sided;
            same += left.AtScreen(fx, y) == c;
            mirrored += left.AtScreen(mx, y) == c || left.AtScreen(mx - 1.f, y) == c || left.AtScreen(mx + 1.f, y) == c;
        }
    EXPECT_GT(sided, 40);
    EXPECT_LT(same, sided / 2) << same << " of " << sided;
    EXPECT_GT(mirrored, sided * 8 / 10) << mirrored << " of " << sided;
}

// A text of partial alpha is blended once over what lies under it: at half alpha, white on blue is half red; a
// text faded by its canvas group keeps the picture it was rendered into, frame after frame of the fade.
TEST_F(WindowTest, TextOfPartialAlphaBlendsOnceAndAFadingTextIsRenderedOnce) {
    OpenWindow();
    MakeSideCamera()->backgroundColor = Color(0.f, 0.f, 1.f, 1.f);
    GameObject* canvas = MakeCanvas();
    GameObject* group = GameObject::Create("Toast", &canvas->transform(), true);
    auto* fade = group->AddComponent<CanvasGroup>();
    Text* label = MakeText(group, "HHH", 1.f);
    w.Step();

    for (const float alpha : {1.f, 0.5f, 0.25f}) {
        SCOPED_TRACE(alpha);
        label->color.a = alpha;
        EXPECT_NEAR(PeakRed(Shot()), 255.f * alpha, 4.f);
    }

    label->color.a = 1.f;
    Shot();
    const size_t rendered = win.textsRendered();
    for (int frame = 1; frame <= 10; ++frame) {
        fade->alpha = 1.f - 0.09f * static_cast<float>(frame);
        w.Step();
        EXPECT_NEAR(PeakRed(Shot()), 255.f * fade->alpha, 4.f) << frame;
    }
    EXPECT_EQ(win.textsRendered(), rendered);
    // A new text is rendered anew.
    label->text = "HHHH";
    Shot();
    EXPECT_EQ(win.textsRendered(), rendered + 1);
}

// The window's focus going away lets go of what the mouse and the keys held: the finger is cancelled (the button
// under it is not clicked), the keys are up, and the next press is a new touch at once.
TEST_F(WindowTest, LosingFocusCancelsTheHeldFingerAndReleasesTheKeys) {
    std::vector<std::pair<KeyCode, bool>> told;
    {
        std::string error;
        Window::Options o;
        o.onKey = [&told](KeyCode k, bool down) { told.emplace_back(k, down); };
        ASSERT_TRUE(win.Open(o, error)) << error;
    }
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeImage(canvas, "Btn", Vector2(0.f, 0.f), Vector2(200.f, 100.f), Color::white())
        ->gameObject()
        .AddComponent<Button>()
        ->onClick.AddListener([&clicks] { ++clicks; });
    w.Step();

    for (const Uint8 event : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED)}) {
        SCOPED_TRACE(static_cast<int>(event));
        told.clear();
        PushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
        PushKey(SDL_KEYDOWN, SDLK_RIGHT);
        Pump();
        EXPECT_EQ(Finger(), "Began");
        EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
        PushWindowEvent(event);
        Pump();
        EXPECT_EQ(Finger(), "Canceled");
        EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
        EXPECT_EQ(told,
                  (std::vector<std::pair<KeyCode, bool>>{{KeyCode::RightArrow, true}, {KeyCode::RightArrow, false}}));
        // The up that comes late changes nothing; the next press is a touch of its own at once, and its release
        // clicks.
        PushMouse(SDL_MOUSEBUTTONUP, 480, 270);
        Pump();
        EXPECT_EQ(Finger(), "none");
        PushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
        Pump();
        EXPECT_EQ(Finger(), "Began");
        EXPECT_EQ(clicks, 0);
        PushMouse(SDL_MOUSEBUTTONUP, 480, 270);
        Pump();
        EXPECT_EQ(Finger(), "Ended");
        EXPECT_EQ(clicks, 1);
        clicks = 0;
        w.Step();
    }

    // A press whose up was lost: the next press ends the old touch and begins anew a frame later.
    PushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
    Pump();
    PushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
    Pump();
    EXPECT_EQ(Finger(), "Canceled");
    w.Step();
    EXPECT_EQ(Finger(), "Began");
    PushMouse(SDL_MOUSEBUTTONUP, 480, 270);
    Pump();
    EXPECT_EQ(clicks, 1);
}

// A finger dragged off the frame stays at its edge, up to its release, in a window whose bars are not whole pixels
// wide; a window too small to show a pixel of the frame ends a held finger rather than placing it, and takes no new
// one.
TEST_F(WindowTest, AFingerDraggedOffTheFrameStaysAtItsEdgeAndAWindowWithoutAFrameTakesNone) {
    OpenWindow(1000, 545); // the frame 968.9 pixels wide, from x 15.6
    ASSERT_NEAR(win.viewport().x, 15.56f, 0.01f);
    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 272);
    Pump();
    PushMotion(2, 272);
    Pump();
    ASSERT_EQ(Finger(), "Moved");
    PushMouse(SDL_MOUSEBUTTONUP, 0, 272);
    Pump();
    ASSERT_EQ(Finger(), "Ended");
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0.f, 1.f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 270.f, 1.f);

    OpenWindow();
    SDL_Window* sdl = nullptr;
    for (Uint32 id = 1; !sdl && id < 64; ++id)
        sdl = SDL_GetWindowFromID(id);
    ASSERT_NE(sdl, nullptr);
    PushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
    Pump();
    ASSERT_EQ(Finger(), "Began");
    SDL_SetWindowSize(sdl, 1, 1);
    ASSERT_LT(win.viewport().height, 1.f);
    PushMotion(0, 0);
    Pump();
    EXPECT_EQ(Finger(), "Canceled");
    PushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    PushMouse(SDL_MOUSEBUTTONUP, 0, 0);
    Pump();
    w.Step();
    EXPECT_EQ(Finger(), "none");
}
