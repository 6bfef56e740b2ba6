#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RenderMode.h"

#include <cstdint>

namespace eng {

class RectTransform;

// The root of a piece of UI. A root canvas in screen space covers the screen: its rect is the
// screen size divided by the scale factor (from a CanvasScaler on the same object, or
// SetScaleFactor), centred on the screen and scaled by the factor, so its world space is
// screen pixels (origin bottom left) and children's anchors work against the screen.
// ScreenSpaceCamera canvases are laid out and hit-tested the same way; world-space canvases
// keep their own transform and take no pointer events here.
//
// Draw order: overlay canvases above camera canvases, then higher sortingOrder above lower,
// then (equal orders) the later-created root canvas above, then later in the hierarchy above.
// A nested canvas draws with its root's order unless it sets overrideSorting.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<GameObject> worldCamera; // the object of the camera that draws a ScreenSpaceCamera canvas
    float planeDistance = 100.f;
    bool pixelPerfect = false;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    // The topmost canvas above this one, or this one.
    Canvas* rootCanvas() const;
    // The canvas whose sorting order this one draws with.
    Canvas* sortingCanvas() const;
    // The order this canvas draws with (its own or its sorting canvas's).
    int renderOrder() const;
    // The root's render mode: nested canvases follow it.
    RenderMode effectiveRenderMode() const;

    // Canvas units to screen pixels; nested canvases report their root's.
    float scaleFactor() const;
    // For root canvases without an enabled CanvasScaler.
    void SetScaleFactor(float factor);
    uint64_t creationOrder() const { return creation_; }

    // Sizes and places a root screen-space canvas against the screen; nothing for others.
    void UpdateLayout();
    // Lays out every root canvas now (the event system does it at the start of each frame).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

    static void Register(TypeBuilder<Canvas>& t);

private:
    float scaleFactor_ = 1.f;
    float manualScale_ = 1.f;
    uint64_t creation_ = 0;
};

} // namespace eng
