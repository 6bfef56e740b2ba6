/*
 * Drives the frame and the life cycle of objects and behaviours. Step advances the clocks, then
 * runs fixed steps, starts, updates, routines, delayed calls, late updates, destroys and scene
 * activation in that order. A new behaviour waits in pending_ until MergePending sorts it into the
 * per-frame lists, and in startQueue_ until its Start. Callbacks may create, disable or destroy
 * objects at nearly any point, so removal leaves null slots for Compact to close, and passes work
 * with indexes or Refs instead of iterators.
 */
#include "engine/core/Engine.h"

#include "engine/EngineTypes.h"

#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>

namespace eng {

namespace {
// Engines can nest: each remembers the one before it and restores it when destroyed, so they must
// end in the reverse order of their creation.
Engine* gCurrent = nullptr;
constexpr int kUpdate = 0, kLate = 1, kFixed = 2;
} // namespace

Engine* Engine::Current() {
    return gCurrent;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), routines_(std::make_unique<RoutineRunner>()),
      delayedCalls_(std::make_unique<DelayedCalls>()) {
    previous_ = gCurrent;
    gCurrent = this;
    RegisterEngineTypes();
    // The reset comes before the fixed step is set, as it would otherwise wipe the configured
    // value.
    Time::S() = Time::State{};
    Time::SetFixedDeltaTime(config_.fixedDeltaTime);
    Resources::SetAssetsDir(config_.assetsDir);
    scenes_ = std::make_unique<SceneManager>(*this);
    if (config_.openStore) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        PlayerPrefs::Open(config_.dataDir / "prefs.db");
    }
}

Engine::~Engine() {
    tearingDown_ = true;
    // Objects go first, with their callbacks, while the modules they talk to still exist.
    while (!objects_.empty()) {
        // Taking a root removes its whole tree in one go. The search starts afresh each time
        // because destroy callbacks can change the object list.
        GameObject* root = nullptr;
        for (auto& o : objects_)
            if (!o->transform().parent()) {
                root = o.get();
                break;
            }
        if (!root) root = objects_.back().get();
        DestroyNow(root);
    }
    routines_->Clear();
    delayedCalls_->Clear();
    scenes_.reset();
    // Popped from the back, so the module added last goes first and can still use those before it.
    while (!modules_.empty())
        modules_.pop_back();
    if (config_.openStore) PlayerPrefs::Close();
    Resources::UnloadAll();
    gCurrent = previous_;
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

void Engine::RemoveHook(int id) {
    // The entry stays with an empty function, as erasing it would shift the indexes of a RunHooks
    // pass in progress.
    for (Hook& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
    // The size is read anew each time, so a hook added for this same phase during the pass still
    // runs in it.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn; // a hook may add hooks
        fn();
    }
}

void Engine::Step(float dt) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(dt >= 0)) dt = 0;
    Time::State& t = Time::S();
    t.unscaledDelta = dt;
    // The cap applies before the scale. With maxDelta at 0.25 and timeScale at 2, a dt of 1 gives
    // a delta of 0.5, while unscaled time advances by the full 1.
    t.delta = std::min(dt, t.maxDelta) * t.timeScale;
    ++t.frame;
    t.time += t.delta;
    t.unscaledTime += dt;
    t.realtime += dt;

    RunHooks(FramePhase::Input);
    // The per-frame lists grow here alone, so a behaviour created later in the frame gets its
    // first update call in the next one.
    MergePending();

    fixedAccumulator_ += t.delta;
    int steps = 0;
    // Bounds the catch-up work of a slow frame. With maxDelta 0.25 and fixedDelta 0.02 the limit
    // is 12 + 1 = 13 steps.
    const int maxSteps = std::max(1, static_cast<int>(t.maxDelta / t.fixedDelta) + 1);
    // The small tolerance lets a sum that rounding left just under one step still count as a full
    // step.
    while (fixedAccumulator_ + 1e-9 >= t.fixedDelta && steps < maxSteps) {
        fixedAccumulator_ -= t.fixedDelta;
        ++steps;
        // A behaviour made since the last pass starts before its first contacts and FixedUpdate.
        RunStarts();
        t.inFixed = true;
        t.fixedTime += t.fixedDelta;
        RunHooks(FramePhase::FixedStep);
        RunList(kFixed);
        t.inFixed = false;
    }
    // Time beyond the limit is dropped, or it would pile up over slow frames. With a limit of 13
    // steps of 0.02, a delta of 0.5 leaves about 0.24, which is cut to 0.02.
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(t.fixedDelta));

    RunStarts();
    RunHooks(FramePhase::PreUpdate);
    RunList(kUpdate);
    routines_->Tick();
    delayedCalls_->Tick();
    RunHooks(FramePhase::Animate);
    RunHooks(FramePhase::Tween);
    RunList(kLate);
    RunHooks(FramePhase::PostLate);
    routines_->TickEndOfFrame();
    // Queued destroys wait until here, so an object destroyed during an update stays usable for
    // the rest of the frame's callbacks.
    ProcessDestroys();
    scenes_->ActivatePending();
    RunHooks(FramePhase::EndOfFrame);
    Compact();
}

void Engine::MergePending() {
    if (pending_.empty()) return;
    auto incoming = std::move(pending_);
    pending_.clear();
    // Lower type order runs first. Within one order the behaviour added earlier runs first, by its
    // sequence number.
    auto less = [](const Behaviour* a, const Behaviour* b) {
        if (a->type().order != b->type().order) return a->type().order < b->type().order;
        return a->seq_ < b->seq_;
    };
    std::stable_sort(incoming.begin(), incoming.end(), less);
    for (int l = 0; l < 3; ++l) {
        auto& list = lists_[l];
        // The comparison dereferences its arguments, so empty slots must go before the merge.
        std::erase(list, nullptr);
        std::vector<Behaviour*> joining;
        for (Behaviour* b : incoming)
            if (b->type().updateLists & (1u << l)) joining.push_back(b);
        std::vector<Behaviour*> merged;
        merged.reserve(list.size() + joining.size());
        std::merge(list.begin(), list.end(), joining.begin(), joining.end(), std::back_inserter(merged), less);
        list = std::move(merged);
        // Positions have shifted, and DropFromList finds a behaviour by the index stored in it.
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->listIndex_[l] = static_cast<int>(i);
    }
}

void Engine::RunList(int l) {
    auto& list = lists_[l];
    // The list neither grows nor shrinks during the pass: newcomers wait in pending_ and removals
    // leave nulls, so index and reference stay valid through any callback.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->started_ || !b->enabled_ || !b->gameObject_->activeInHierarchy_) continue;
        if (l == kUpdate)
            b->Update();
        else if (l == kLate)
            b->LateUpdate();
        else
            b->FixedUpdate();
    }
}

void Engine::DropFromList(Behaviour& b, int l) {
    const int i = b.listIndex_[l];
    // The slot is cleared only if it really holds this behaviour; an index of -1 means it is not
    // in this list.
    if (i >= 0 && static_cast<size_t>(i) < lists_[l].size() && lists_[l][static_cast<size_t>(i)] == &b) {
        lists_[l][static_cast<size_t>(i)] = nullptr;
        listsDirty_ = true;
    }
    b.listIndex_[l] = -1;
}

void Engine::Forget(Behaviour& b) {
    for (int l = 0; l < 3; ++l)
        DropFromList(b, l);
    // A behaviour can die before its first merge, while it is still waiting here.
    std::erase(pending_, &b);
}

void Engine::Compact() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    for (int l = 0; l < 3; ++l) {
        auto& list = lists_[l];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->listIndex_[l] = static_cast<int>(i);
    }
}

void Engine::QueueStart(Behaviour& b) {
    // The two flags keep a behaviour from being queued twice, however often it is switched off and
    // on before its Start.
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    startQueue_.push_back(&b);
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Behaviours enabled by a Start go into a new queue and wait for the next call of RunStarts.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Cleared even if the behaviour turns out to be inactive, so that enabling it later can
        // queue it again.
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that disables and re-enables its own behaviour does not
        // queue a second one.
        b->started_ = true;
        b->Start();
    }
}

void Engine::Adopt(std::unique_ptr<GameObject> go) {
    // The stored index must match the object's place in objects_, because Delete uses it to find
    // the slot without a search.
    go->engineIndex_ = objects_.size();
    go->scene_ = scenes_->ActiveHandle();
    objects_.push_back(std::move(go));
}

void Engine::ComponentAdded(GameObject& go, Behaviour& b) {
    b.seq_ = ++seq_;
    pending_.push_back(&b);
    // An object that is not live yet gets its Awake from GoLive, and an inactive one from
    // RunEnable when it is first activated.
    if (!go.live_ || !go.activeInHierarchy_) return;
    b.awoken_ = true;
    b.Awake();
    // Tested again because Awake may have disabled the behaviour, deactivated the object or caused
    // OnEnable to run already.
    if (b.enabled_ && go.activeInHierarchy_ && !b.enableCalled_ && !b.dying_) {
        b.enableCalled_ = true;
        b.OnEnable();
        QueueStart(b);
    }
}

void Engine::CollectChange(GameObject& go, bool now, std::vector<GameObject*>& out) {
    // Flags change through the whole tree before the first callback runs, so callbacks see one
    // consistent state. A child switched off itself is skipped with all below it: activating a
    // root with children A (on) and B (off) collects the root and A.
    go.activeInHierarchy_ = now;
    out.push_back(&go);
    for (Transform* c : go.transform().children()) {
        GameObject& child = c->gameObject();
        if (child.activeSelf_ && child.activeInHierarchy_ != now) CollectChange(child, now, out);
    }
}

void Engine::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    ApplyActivity(go);
}

void Engine::ApplyActivity(GameObject& go) {
    Transform* parent = go.transform().parent();
    const bool now = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == go.activeInHierarchy_) return;
    std::vector<GameObject*> raw;
    CollectChange(go, now, raw);
    // A tree still being built gets its flags but no callbacks; GoLive runs those later.
    if (!go.live_) return;
    std::vector<Ref<GameObject>> changed(raw.begin(), raw.end());
    for (auto& ref : changed) {
        GameObject* g = ref.get();
        if (!g || g->activeInHierarchy_ != now) continue; // a callback changed it again
        if (now)
            RunEnable(*g);
        else
            RunDisable(*g);
    }
}

void Engine::RunEnable(GameObject& go) {
    // Awake and OnEnable run back to back for one component before the next is touched. The size
    // is read each time because they may add components, and the awoken and enabled flags stop a
    // second call for those.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
        if (!b || b->dying_) continue;
        if (!go.activeInHierarchy_) return;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        if (b->enabled_ && go.activeInHierarchy_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            b->OnEnable();
            QueueStart(*b);
        }
    }
}

void Engine::RunDisable(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
        if (!b) continue;
        // A callback switched the object back on: its enable pass has run, and the rest stay enabled.
        if (go.activeInHierarchy_ && !go.dying_) return;
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
    }
    if (go.activeInHierarchy_ && !go.dying_) return;
    // Stops the work of disabled behaviours too, since SetEnabled(false) leaves routines and
    // delayed calls running.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
        if (!b) continue;
        routines_->StopAll(b);
        delayedCalls_->Cancel(*b);
    }
}

void Engine::SetEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    GameObject& go = b.gameObject();
    // With no callbacks due now, the stored flag is enough: RunEnable reads it when the object
    // becomes active.
    if (!go.live_ || !go.activeInHierarchy_ || b.dying_) return;
    if (enabled && !b.enableCalled_) {
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        b.enableCalled_ = true;
        b.OnEnable();
        QueueStart(b);
    } else if (!enabled && b.enableCalled_) {
        b.enableCalled_ = false;
        b.OnDisable();
    }
}

void Engine::GoLive(GameObject& root) {
    std::vector<Ref<GameObject>> order;
    // Walks parents before children. Children are pushed in reverse so that they are popped in
    // sibling order, and the whole tree is live before the first Awake runs.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->live_ = true;
        order.emplace_back(g);
        auto& kids = g->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    for (auto& ref : order)
        if (GameObject* g = ref.get(); g && g->activeInHierarchy_) RunEnable(*g);
}

void Engine::OnReparented(GameObject& go) {
    // A root moved under another parent takes that parent's scene.
    if (Transform* parent = go.transform().parent()) {
        const int scene = parent->gameObject().scene_;
        ForEachInTree(go, [scene](GameObject& g) { g.scene_ = scene; });
    }
    // The new parent chain may switch the object on or off, even though its own flag has not
    // changed.
    ApplyActivity(go);
}

void Engine::ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& fn) {
    // Siblings are visited last to first, so this suits work that does not depend on order.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        fn(*g);
        for (Transform* c : g->transform().children())
            stack.push_back(&c->gameObject());
    }
}

void Engine::ScheduleDestroy(Object* obj, float delay) {
    if (!obj || obj->dying_) return;
    if (delay > 0) {
        // A timed destroy does not set destroyPending_, so a later immediate one can still
        // overtake it.
        timedDestroys_.push_back({obj, Time::timeAsDouble() + delay});
        return;
    }
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

void Engine::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    for (size_t i = 0; i < timedDestroys_.size(); ++i)
        if (timedDestroys_[i].at <= now) {
            ScheduleDestroy(timedDestroys_[i].obj.get(), 0);
            // Emptying the reference lets the erase below drop the entry, together with those
            // whose object has died in the meantime.
            timedDestroys_[i].obj.reset();
        }
    std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.obj.get(); });
    // Destroy callbacks may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* o = ref.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* obj) {
    if (!obj || obj->dying_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectTree(*go);
        return;
    }
    auto* c = dynamic_cast<Component*>(obj);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying the transform of ", c->name(), " is not allowed; destroy the object instead");
        // The transform lives on, so its mark must not stay set.
        c->destroyPending_ = false;
        return;
    }
    DestroyComponent(*c);
}

void Engine::DestroyComponent(Component& c) {
    // Marked first, so callbacks can no longer start routines, schedule calls or re-enable the
    // behaviour.
    c.dying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
        // A behaviour that never woke gets no OnDestroy.
        if (b->awoken_) b->OnDestroy();
        routines_->StopAll(b);
        delayedCalls_->Cancel(*b);
        Forget(*b);
    }
    c.gameObject().RemoveComponent(&c);
}

void Engine::DestroyObjectTree(GameObject& root) {
    // The tree as it stands now; what callbacks later move in or out is handled when deleting.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->dying_) continue;
        // The whole tree is marked before the first callback, so a nested destroy of any part of
        // it returns at once.
        g->dying_ = true;
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->dying_ = true;
        tree.push_back(g);
        auto& kids = g->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Disable first, as deactivation would, then the destroy callbacks.
    for (GameObject* g : tree)
        if (g->live_ && g->activeInHierarchy_) {
            g->activeInHierarchy_ = false;
            RunDisable(*g);
        }
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            // Set again for components that callbacks added after the tree was marked.
            b->dying_ = true;
            if (b->awoken_) b->OnDestroy();
            routines_->StopAll(b);
            delayedCalls_->Cancel(*b);
        }
    }
    // Survivors that callbacks put under a dying object become roots once it is gone.
    std::vector<Ref<GameObject>> orphans;
    // Children go before their parents, so whatever still hangs under an object when its turn
    // comes is a survivor from outside the tree.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        Delete(**it, orphans);
    for (auto& ref : orphans)
        if (GameObject* g = ref.get(); g && !g->dying_) ApplyActivity(*g);
}

void Engine::Delete(GameObject& go, std::vector<Ref<GameObject>>& orphans) {
    for (auto& c : go.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Forget(*b);
    // Unlinked from wherever callbacks left it, and nothing keeps pointing at it.
    Transform& t = go.transform();
    t.Unlink();
    for (Transform* child : t.children_) {
        child->parent_ = nullptr;
        orphans.emplace_back(&child->gameObject());
    }
    t.children_.clear();
    const size_t i = go.engineIndex_;
    if (i < objects_.size() && objects_[i].get() == &go) {
        // Taken out first, so the destructor runs once objects_ is consistent again. The last
        // object fills the gap: removing index 1 of 5 moves the one at 4 into slot 1 and updates
        // its index.
        std::unique_ptr<GameObject> doomed = std::move(objects_[i]);
        if (i + 1 != objects_.size()) {
            objects_[i] = std::move(objects_.back());
            objects_[i]->engineIndex_ = i;
        }
        objects_.pop_back();
        doomed.reset();
    }
}

void Engine::KeepAcrossLoads(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = &c->gameObject();
    if (!go) return;
    // Applies to the whole tree from its root, even when asked for a child or a component.
    ForEachInTree(go->transform().root().gameObject(), [](GameObject& g) { g.scene_ = SceneManager::kKeptScene; });
}

void Engine::DestroyScene(int scene) {
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (o->scene_ == scene && !o->transform().parent()) roots.emplace_back(o.get());
    // Every object is disabled before any is destroyed, as a scene unload does.
    for (auto& r : roots)
        if (GameObject* g = r.get(); g && g->live_ && g->activeInHierarchy_) {
            std::vector<GameObject*> raw;
            CollectChange(*g, false, raw);
            const std::vector<Ref<GameObject>> changed(raw.begin(), raw.end()); // callbacks may destroy some
            for (auto& ref : changed)
                if (GameObject* x = ref.get()) RunDisable(*x);
        }
    // Objects disabled above are already inactive, so this pass does not run their OnDisable
    // again.
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyNow(g);
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    AllObjects(out);
    return out;
}

void Engine::AllObjects(std::vector<GameObject*>& out) const {
    // Refills the caller's vector, so one kept between calls can reuse its memory.
    out.clear();
    out.reserve(objects_.size());
    for (auto& o : objects_)
        out.push_back(o.get());
}

std::vector<Ref<Behaviour>> Engine::ActiveBehaviours() const {
    // References are gathered before any callback runs, so the senders can skip behaviours that an
    // earlier callback destroyed.
    std::vector<Ref<Behaviour>> targets;
    for (auto& o : objects_)
        if (o->activeInHierarchy_)
            for (auto& c : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled_) targets.emplace_back(b);
    return targets;
}

void Engine::SendApplicationPause(bool paused) {
    for (auto& r : ActiveBehaviours())
        if (Behaviour* b = r.get()) b->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
    for (auto& r : ActiveBehaviours())
        if (Behaviour* b = r.get()) b->OnApplicationQuit();
}

} // namespace eng
