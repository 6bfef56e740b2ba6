#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Renderer;

// The desktop front end: an SDL window that draws what the cameras and canvases hold and feeds the mouse and
// keys to the input queue as the phone's touches and back key. The game is drawn into a frame of the engine's
// screen size (the design resolution) and shown letterboxed in the window, so resizing never changes what the
// game sees. Works under SDL's offscreen video driver, where nothing is shown but frames and screenshots are.
class Window {
public:
    struct Options {
        std::string title = "tankgame";
        // The window's first size in pixels; 0 takes the engine's screen size.
        int width = 0;
        int height = 0;
        // The font for texts; empty takes the CJK font Debian installs.
        std::string fontFile;
        // Told of every key that goes down (not its repeats) or up, besides the key reaching the input queue.
        std::function<void(KeyCode, bool down)> onKey;
    };
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; false with `error` set when SDL, the renderer or the font cannot be had.
    bool Open(const Options& options, std::string& error);
    bool isOpen() const;
    // Whether someone can see it: false under the offscreen video driver, where nobody waits for real time.
    bool shown() const;

    // Handles the window's pending events. False once the window was asked to close.
    bool PumpEvents();
    bool closeRequested() const { return closeRequested_; }

    // Draws the current state of the game into the frame and shows it.
    void Draw();
    // The object names the last frame wrote as labels on shapes, for things that had no picture to show.
    const std::vector<std::string>& fallbackLabels() const;
    // How many texts were rendered into pictures since the window opened; a text drawn as in the frame before,
    // at any alpha, reuses its picture.
    size_t textsRendered() const;
    // Writes the last drawn frame as a PNG; false with `error` set when it cannot.
    bool SaveScreenshot(const std::string& file, std::string& error);

    // Where the frame sits in the window, in window pixels, and the game's screen point under a window pixel
    // (none in the letterbox bars). Screen points have their origin at the bottom left, as the game's.
    Rect viewport() const;
    std::optional<Vector2> WindowToScreen(int x, int y) const;

    // Pictures come from assets/Resources/Textures/: a sprite's texture by its file name (Sprites/<sprite>.png for a
    // sprite that names none); an image without a sprite by
    // its object's name under UI/<template>/ or UI/; a world object by its template's name under World/, over its
    // body's bounds and mirrored when it looks left. What has none is drawn as a shape.
    // The colour a renderer's shape is filled with: its material's colour (a colour of its name without one),
    // times "_TintColor" where set and a sprite's own colour; and that of a body drawn from its collider alone.
    static Color ShapeColor(const Renderer& r);
    static Color ShapeColor(const GameObject& go);

    // The frame's size (the engine's screen size when the window was opened).
    int frameWidth() const;
    int frameHeight() const;

private:
    // Ends the mouse's touch without a release; and that and every key held, for a window that loses the player.
    void CancelFinger();
    void LetGo();
    // The game's screen point of the finger at a window pixel, kept to the frame's edge or none outside it; none
    // while the frame shows no pixel.
    std::optional<Vector2> FingerAt(int x, int y, bool keepInFrame) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool closeRequested_ = false;
    std::function<void(KeyCode, bool)> onKey_;
};

} // namespace eng
