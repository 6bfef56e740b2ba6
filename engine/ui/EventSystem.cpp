/*
 * Turns each frame's touches and mouse state into enter, exit, press, drag, click and selection
 * calls on components, after laying out canvases and layout groups so that hits are tested against
 * up-to-date rects. Process drives ProcessTouches and ProcessMouse, which pass each pointer's
 * stored PointerEventData through ProcessPointer: raycast, Press, EnterExit, Drag, Release.
 * RaycastAll filters the registered graphics through Accept and sorts them with OnTop. Handlers
 * may change state in the middle of a pass, so enabled_ is checked again between steps and
 * switching off releases the held pointers only after the pass.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScreenModule.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace eng {

namespace {

// Seconds of unscaled time from one press to the next, not from release to press.
constexpr float kDoubleClickTime = 0.3f;

struct Candidate {
    Graphic* graphic;
    Transform* transform;
    Canvas* root;
    int rank;  // overlay canvases draw above camera canvases
    int order; // of the sorting canvas
    Vector3 world;
};

// Whether the filters above a hit let it through, and which canvases it draws with.
bool Accept(Candidate& c, const Vector2& screen) {
    Canvas* root = nullptr;
    Canvas* sorting = nullptr;
    bool groupsDone = false;
    // Walks from the graphic up to the hierarchy root; a disabled canvas, a blocking mask or a
    // group with blocksRaycasts off rejects the hit from any level.
    for (Transform* t = c.transform; t; t = t->parent()) {
        const auto& comps = t->gameObject().components();
        for (size_t i = 1; i < comps.size(); ++i) {
            Component* p = comps[i].get();
            if (auto* canvas = dynamic_cast<Canvas*>(p)) {
                if (!canvas->enabled()) return false;
                // Keeps the nearest override, while root is overwritten on the way up and ends as
                // the topmost canvas.
                if (!sorting && canvas->overrideSorting) sorting = canvas;
                root = canvas;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(p)) {
                if (groupsDone || !group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                // Only the group checks stop here; canvases and masks higher up still count.
                if (group->ignoreParentGroups) groupsDone = true;
            } else if (dynamic_cast<Mask*>(p) || dynamic_cast<RectMask2D*>(p)) {
                auto* b = static_cast<Behaviour*>(p);
                auto* rt = dynamic_cast<RectTransform*>(t);
                if (b->enabled() && rt && !RectTransformUtility::RectangleContainsScreenPoint(*rt, screen))
                    return false;
            }
        }
    }
    if (!root || root->renderMode == RenderMode::WorldSpace) return false;
    if (!sorting) sorting = root;
    c.root = root;
    c.rank = root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    c.order = sorting->sortingOrder;
    return true;
}

// Whether a is drawn after (on top of) b in the hierarchy: later siblings and children draw later.
bool DrawsAfter(Transform* a, Transform* b) {
    // std::sort needs a strict order, so an item must not come before itself.
    if (a == b) return false;
    Transform* pa[64];
    Transform* pb[64];
    int na = 0, nb = 0;
    for (Transform* t = a; t && na < 64; t = t->parent())
        pa[na++] = t;
    for (Transform* t = b; t && nb < 64; t = t->parent())
        pb[nb++] = t;
    // Walk down from the roots to where the paths split.
    int i = na - 1, j = nb - 1;
    // Both paths are stored leaf first, so the roots sit at the ends. For Root/A/Label against
    // Root/B the walk stops at A and B, whose sibling indices then decide.
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) {
        --i;
        --j;
    }
    if (i < 0) return false;                                    // a is an ancestor of b
    if (j < 0) return true;                                     // b is an ancestor of a
    if (!pa[i]->parent()) return pa[i]->slot() > pb[j]->slot(); // different roots
    return pa[i]->GetSiblingIndex() > pb[j]->GetSiblingIndex();
}

bool OnTop(const Candidate& a, const Candidate& b) {
    // Each key counts only when those before it tie: an overlay canvas with order -5 is above a
    // camera canvas with order 100.
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.order != b.order) return a.order > b.order;
    if (a.root != b.root) return a.root->creationOrder() > b.root->creationOrder();
    return DrawsAfter(a.transform, b.transform);
}

PointerEventData::InputButton ButtonOf(int pointerId) {
    if (pointerId == PointerEventData::kMouseRight) return PointerEventData::InputButton::Right;
    if (pointerId == PointerEventData::kMouseMiddle) return PointerEventData::InputButton::Middle;
    return PointerEventData::InputButton::Left;
}

} // namespace

EventSystem::EventSystem(Engine& engine)
    : engine_(engine), input_(engine.Module<InputModule>()), screen_(engine.Module<ScreenModule>()) {
    // Both callbacks capture this, so the destructor has to remove them.
    hook_ = engine_.AddHook(FramePhase::PreUpdate, [this] { Process(); });
    screenListener_ = screen_.AddListener([this](int, int) { UpdateCanvasLayouts(); });
}

EventSystem::~EventSystem() {
    engine_.RemoveHook(hook_);
    screen_.RemoveListener(screenListener_);
}

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? &e->Module<EventSystem>() : nullptr;
}

EventSystem* EventSystem::Find() {
    Engine* e = Engine::Current();
    return e ? e->FindModule<EventSystem>() : nullptr;
}

void EventSystem::AddGraphic(Graphic& g) {
    // A non-negative index marks a registered graphic, so adding it twice does nothing.
    if (g.registryIndex_ >= 0) return;
    g.registryIndex_ = static_cast<int>(graphics_.size());
    graphics_.push_back({&g, &g.rectTransform()});
}

void EventSystem::RemoveGraphic(Graphic& g) {
    const int i = g.registryIndex_;
    if (i < 0 || i >= static_cast<int>(graphics_.size()) || graphics_[static_cast<size_t>(i)].graphic != &g) return;
    // The last entry moves into the gap, which takes constant time but does not keep the order:
    // removing A from A, B, C leaves C, B.
    graphics_[static_cast<size_t>(i)] = graphics_.back();
    graphics_[static_cast<size_t>(i)].graphic->registryIndex_ = i;
    graphics_.pop_back();
    // Has to come last: when g is itself the last entry, the index update above has just written i
    // back into it.
    g.registryIndex_ = -1;
}

void EventSystem::AddCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void EventSystem::RemoveCanvas(Canvas& c) {
    std::erase(canvases_, &c);
}

void EventSystem::AddLayoutGroup(LayoutGroup& g) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), &g) == layoutGroups_.end()) layoutGroups_.push_back(&g);
}

void EventSystem::RemoveLayoutGroup(LayoutGroup& g) {
    std::erase(layoutGroups_, &g);
}

void EventSystem::UpdateCanvasLayouts() {
    for (Canvas* c : canvases_)
        c->UpdateLayout();
    if (layoutGroups_.empty()) return;
    // A group inside another is placed (and maybe sized) by it first.
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (LayoutGroup* g : layoutGroups_) {
        int depth = 0;
        for (Transform* t = g->transform().parent(); t; t = t->parent())
            ++depth;
        groups.emplace_back(depth, g);
    }
    // Depth is the number of parents, so a group at depth 1 is laid out before one at depth 3
    // inside it. Equal depths keep their registration order.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, g] : groups)
        g->SetLayoutNow();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<RaycastResult> out;
    RaycastAll(screenPosition, out);
    return out;
}

void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const {
    out.clear();
    // Keeps its capacity between calls, so repeated raycasts seldom allocate for candidates.
    thread_local std::vector<Candidate> hits;
    hits.clear();
    for (const Entry& e : graphics_) {
        Graphic* g = e.graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Vector2 local;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToLocal(*e.rect, screen, local, world)) continue;
        // The rectangle test runs before Accept because it spares most misses the walk up the
        // hierarchy.
        if (!RectTransformUtility::LocalRect(*e.rect).Contains(local)) continue;
        Candidate c{g, e.rect, nullptr, 0, 0, world};
        if (Accept(c, screen)) hits.push_back(c);
    }
    std::sort(hits.begin(), hits.end(), OnTop);
    out.reserve(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        RaycastResult r;
        r.gameObject = &hits[i].graphic->gameObject();
        r.graphic = hits[i].graphic;
        r.sortingOrder = hits[i].order;
        r.index = static_cast<int>(i);
        r.screenPosition = screen;
        r.worldPosition = hits[i].world;
        out.push_back(r);
    }
}

// The result points into pointers_ and is valid only while the entry lives: a lifted finger's goes
// at the next Process, a right or middle button's in the frame of its release.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerCurrentRaycast.isValid();
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, d] : pointers_)
        if (d.pointerCurrentRaycast.isValid()) return true;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Refuses a change made from inside OnDeselect or OnSelect, so the two calls below never nest.
    if (selecting_) {
        Log::Error("EventSystem: selection changed while a selection change was being sent");
        return;
    }
    if (selected_.get() == go) return;
    selecting_ = true;
    BaseEventData data;
    // OnDeselect runs while selected_ still holds the old object; OnSelect runs once it holds the
    // new one.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A handler may turn the system off mid-frame: the pointers are let go once it returns.
    if (!on) {
        // ProcessPointer and its steps hold references into pointers_, which ReleaseAll would
        // empty under them.
        if (processing_)
            releasePending_ = true;
        else
            ReleaseAll();
    }
}

void EventSystem::ReleaseAll() {
    releasePending_ = false;
    // The table is emptied first, so handlers called below find no pointers through
    // GetPointerData.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    released_.clear();
    // Makes a handler's SetEnabled(false) mark a release instead of entering ReleaseAll again.
    processing_ = true;
    // The null target rules out a click, and passing touch as true sends exits for mouse pointers
    // too.
    for (auto& [id, d] : pointers)
        Release(d, nullptr, true, true);
    processing_ = false;
}

void EventSystem::Process() {
    UpdateCanvasLayouts();
    // Runs even while disabled, and before new touches are read, so a reused finger id starts with
    // fresh data.
    for (int id : released_)
        pointers_.erase(id);
    released_.clear();
    if (!enabled_) return;
    processing_ = true;
    ProcessTouches();
    if (enabled_) ProcessMouse();
    processing_ = false;
    if (releasePending_) ReleaseAll();
}

void EventSystem::ProcessTouches() {
    // Copies: a handler may reset the input.
    const std::vector<Touch> touches = input_.touches();
    std::vector<int> seen;
    for (const Touch& t : touches) {
        if (!enabled_) return;
        seen.push_back(t.fingerId);
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        PointerEventData& d = it->second;
        // Starting at the current position makes the first delta zero.
        if (fresh) {
            d.pointerId = t.fingerId;
            d.position = t.position;
        }
        ProcessPointer(d, t.position, pressed, released, t.phase == TouchPhase::Canceled, true, true);
        if (released) released_.push_back(t.fingerId);
    }
    // Fingers that vanished without a release (the input was reset): let go of what they held.
    std::vector<int> stale;
    // Mouse ids are negative, so id >= 0 limits this to fingers. The ids are gathered first
    // because erasing here would invalidate the loop's iterator.
    for (auto& [id, d] : pointers_)
        if (id >= 0 && std::find(seen.begin(), seen.end(), id) == seen.end()) stale.push_back(id);
    for (int id : stale) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        // Moved out and erased before the handlers run, so the finger is already gone from queries
        // when its up, end drag and exit arrive.
        PointerEventData d = std::move(it->second);
        pointers_.erase(it);
        Release(d, nullptr, true, true);
    }
}

void EventSystem::ProcessMouse() {
    const InputModule::MouseState mouse = input_.realMouse();
    if (!mouse.present) return;
    for (int b = 0; b < 3 && enabled_; ++b) {
        const int id = -1 - b;
        const bool busy = mouse.held[b] || mouse.down[b] || mouse.up[b];
        // Button 0's entry also carries hovering, so it exists with nothing held; the others get
        // one only when used.
        if (b != 0 && !busy && !pointers_.count(id)) continue;
        auto [it, fresh] = pointers_.try_emplace(id);
        PointerEventData& d = it->second;
        if (fresh) {
            d.pointerId = id;
            d.button = ButtonOf(id);
            d.position = mouse.position;
        }
        // Only button 0 hovers, or one mouse move could send the same enter and exit up to three
        // times.
        ProcessPointer(d, mouse.position, mouse.down[b], mouse.up[b], false, b == 0, false);
        if (b != 0 && mouse.up[b]) pointers_.erase(id);
    }
}

// The pointer table stays put while this runs: switching the system off only marks the
// release, and nothing else removes entries.
void EventSystem::ProcessPointer(PointerEventData& d, const Vector2& pos, bool pressed, bool released, bool canceled,
                                 bool hover, bool touch) {
    d.delta = pos - d.position;
    d.position = pos;
    std::vector<RaycastResult> hits;
    RaycastAll(pos, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    // Press runs before Release, so both arriving in one frame can still make a click. It needs no
    // enabled_ check because both callers test that just before.
    if (pressed) Press(d, over, touch);
    if (hover && enabled_) EnterExit(d, over);
    if (enabled_) Drag(d);
    if (released && enabled_) Release(d, over, canceled, touch);
}

void EventSystem::Press(PointerEventData& d, GameObject* over, bool touch) {
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    // Set before the handlers run, so OnPointerDown can clear it to start the drag without the
    // threshold.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing outside the selected object's selectable deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
    // Gives a touch its enter before its down; the later EnterExit in ProcessPointer then normally
    // finds the same target and returns.
    if (touch) EnterExit(d, over);

    // OnPointerDown still sees pointerPress, clickCount and pointerDrag from before this press;
    // they are set afterwards.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    // Left-button clicks on one object pressed at 1.0 s and 1.2 s count 2, since 0.2 < 0.3, and a
    // third at 1.4 s counts 3 because clickTime moves with each press.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kDoubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up apart from the pressed object: a press on a button inside a draggable panel can
    // press the button and make the panel the drag target.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* target = d.pointerDrag.get();
    if (!target || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths: with a threshold of 10, a move of (6, 7) gives 85 < 100 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(target, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    // The drag takes the pointer from a pressed object that is not the drag target.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        // Keeps Release from sending a second up. An object that is both pressed and dragged skips
        // this block, so its click can still follow.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Reads pointerDrag again, as the handlers called above may have changed it.
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& d, GameObject* over, bool canceled, bool touch) {
    GameObject* pressed = d.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the nearest click handler under the release to be the pressed object. The last
    // test catches an OnPointerUp that changed pointerPress.
    if (pressed && pressed == upHandler && d.eligibleForClick && !canceled && d.pointerPress.get() == pressed)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    d.eligibleForClick = false;
    // Must be saved before pointerPress is cleared, since Press compares it to count repeated
    // clicks.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.dragging && d.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A lifted finger stops hovering, while the mouse stays over its target.
    if (touch) EnterExit(d, nullptr);
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.get();
    if (!target || !old) {
        // Leave everything entered before (the old target may be gone already).
        auto hovered = d.hovered;
        // Cleared before the calls, so a handler reading hovered no longer finds the objects being
        // left.
        d.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), d, &IPointerExitHandler::OnPointerExit);
        d.pointerEnter = nullptr;
        if (!target) return;
        old = nullptr;
    }
    if (old == target) return;
    // The nearest object above both stays entered.
    GameObject* common = nullptr;
    // Moving from Panel/A/Label to Panel/B finds Panel: Label and A get exits, B gets an enter,
    // and Panel gets neither.
    for (Transform* a = old ? &old->transform() : nullptr; a && !common; a = a->parent())
        for (Transform* b = &target->transform(); b; b = b->parent())
            if (a == b) {
                common = &a->gameObject();
                break;
            }
    if (old) {
        // Gathered before any handler runs, because one that moves or destroys objects would upset
        // a walk in progress. Exits go from the innermost object outwards.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = &old->transform(); t && &t->gameObject() != common; t = t->parent())
            leaving.emplace_back(&t->gameObject());
        for (auto& l : leaving) {
            std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h == l; });
            ExecuteEvents::Execute<IPointerExitHandler>(l.get(), d, &IPointerExitHandler::OnPointerExit);
        }
    }
    // Exit handlers saw the old object in pointerEnter; enter handlers see the new one.
    d.pointerEnter = target;
    std::vector<Ref<GameObject>> entering;
    // Enters start at the target and go upwards; without a common parent they reach the hierarchy
    // root.
    for (Transform* t = &target->transform(); t && &t->gameObject() != common; t = t->parent())
        entering.emplace_back(&t->gameObject());
    for (auto& e : entering) {
        d.hovered.push_back(e);
        ExecuteEvents::Execute<IPointerEnterHandler>(e.get(), d, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace eng
