#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>
#include <map>
#include <vector>

namespace eng {

class Canvas;
class Engine;
class Graphic;
class InputModule;
class LayoutGroup;
class RectTransform;
class ScreenModule;

// The pointer event system of one engine, made by the first canvas or graphic. On the
// FramePhase::PreUpdate hook it lays out the root canvases and layout groups, then turns this frame's touches
// (pointer id = finger id) and mouse buttons (ids -1, -2, -3) into pointer events:
//
// - press: enter (touches), then down to the nearest IPointerDownHandler up from the hit
//   object; the press belongs to that object, or to the nearest IPointerClickHandler when no
//   one took the down. The nearest IDragHandler becomes the drag target.
// - move: exit and enter as the object under the pointer changes; once the pointer is
//   pixelDragThreshold pixels from the press, begin drag and then drag on each move. A drag
//   target other than the pressed object cancels the click (the pressed object gets its up).
// - release: up to the pressed object; click when the pointer is still over it (its nearest
//   click handler) and no drag took it; end drag; exit (touches).
// Each kind bubbles on its own to the nearest object with a handler for it; enter and exit go
// to every object between the old and the new target and their common parent.
class EventSystem : public EngineModule {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    // The running engine's event system, made on first use; null without an engine.
    static EventSystem* current();
    // The same, but never made.
    static EventSystem* Find();

    bool enabled() const { return enabled_; }
    // Disabled, it sends no events; presses in progress are released without a click.
    void SetEnabled(bool on);
    int pixelDragThreshold = 10;

    // The raycast targets under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& out) const;

    // Whether any pointer (the mouse or a finger down this frame or lifted this frame) is over a target.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    const PointerEventData* GetPointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // One frame of event processing; the PreUpdate hook calls it.
    void Process();

    // Registration by the components.
    void AddGraphic(Graphic& g);
    void RemoveGraphic(Graphic& g);
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void AddLayoutGroup(LayoutGroup& g);
    void RemoveLayoutGroup(LayoutGroup& g);
    uint64_t NextCanvasOrder() { return ++canvasOrder_; }
    // Lays out the root canvases against the screen, then the layout groups, parents first.
    void UpdateCanvasLayouts();
    size_t graphicCount() const { return graphics_.size(); }

private:
    struct Entry {
        Graphic* graphic;
        RectTransform* rect;
    };
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPointer(PointerEventData& d, const Vector2& pos, bool pressed, bool released, bool canceled, bool hover,
                        bool touch);
    void Press(PointerEventData& d, GameObject* over, bool touch);
    void Drag(PointerEventData& d);
    void Release(PointerEventData& d, GameObject* over, bool canceled, bool touch);
    void EnterExit(PointerEventData& d, GameObject* target);
    void ReleaseAll();

    Engine& engine_;
    InputModule& input_;
    ScreenModule& screen_;
    int hook_ = 0;
    int screenListener_ = 0;
    bool enabled_ = true;
    bool selecting_ = false;
    bool processing_ = false;
    bool releasePending_ = false;
    std::vector<Entry> graphics_;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layoutGroups_;
    uint64_t canvasOrder_ = 0;
    std::map<int, PointerEventData> pointers_;
    std::vector<int> released_; // touch pointers lifted last frame, kept one frame for queries
    Ref<GameObject> selected_;
};

} // namespace eng
