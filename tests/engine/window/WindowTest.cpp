#include "engine/window/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/support/Picture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WindowShots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
    GameObject* camGo = GameObject::Create("Main Camera", nullptr, true);
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.f;
    cam->backgroundColor = Color(0.f, 0.f, 0.f, 1.f);
    // The side view: the camera looks along -x, so world z runs right on screen.
    camGo->transform().SetPosition(Vector3(10.f, 0.f, 0.f));
    camGo->transform().SetEulerAngles(Vector3(0.f, -90.f, 0.f));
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
