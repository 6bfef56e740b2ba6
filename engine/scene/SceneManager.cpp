/*
 * Queues scene loads by name and carries them out one at a time. The static calls find the current
 * engine's manager and push a Load once the file is known to exist. ActivatePending works on the
 * front entry only: it parses the file, holds an asynchronous load back for some frames, then has
 * Activate swap the scenes. The AsyncOperation shared with the entry tells the caller how far it
 * got.
 */
#include "engine/scene/SceneManager.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

namespace {
std::filesystem::path SceneFile(const std::string& name) {
    return Resources::AssetsDir() / "scenes" / (name + ".json");
}
// Refuses an empty name, either slash and '..' anywhere, so even a..b is no scene.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
} // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    active_ = Scene{1, ""};
}

SceneManager* SceneManager::Self() {
    Engine* e = Engine::Current();
    return e ? &e->scenes() : nullptr;
}

bool SceneManager::Exists(const std::string& name) {
    std::error_code ec;
    return SafeName(name) && std::filesystem::is_regular_file(SceneFile(name), ec);
}

bool SceneManager::LoadScene(const std::string& name) {
    SceneManager* s = Self();
    if (!s) return false;
    if (!Exists(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded: no such scene");
        return false;
    }
    Load load;
    load.name = name;
    // No caller sees this operation, but ActivatePending and Activate report into it for every
    // load.
    load.op = std::make_shared<AsyncOperation>();
    load.immediate = true;
    s->queue_.push_back(std::move(load));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneManager* s = Self();
    auto op = std::make_shared<AsyncOperation>();
    if (!s || !Exists(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded: no such scene");
        // The caller gets an operation even on failure, already done, so waiting on it ends at
        // once.
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 0.f;
        return op;
    }
    Load load;
    load.name = name;
    load.op = op;
    s->queue_.push_back(std::move(load));
    return op;
}

Scene SceneManager::GetActiveScene() {
    SceneManager* s = Self();
    return s ? s->active_ : Scene{};
}

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> fn) {
    SceneManager* s = Self();
    if (!s) return 0;
    s->listeners_.emplace_back(s->nextListener_, std::move(fn));
    return s->nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    if (SceneManager* s = Self()) std::erase_if(s->listeners_, [id](const auto& l) { return l.first == id; });
}

bool SceneManager::Parse(Load& load) {
    const auto file = SceneFile(load.name);
    auto doc = JsonFile::Read(file);
    if (!doc) return false;
    load.doc = std::move(*doc);
    if (!load.doc.is_object()) {
        Log::Error("Scene '", load.name, "': ", file.string(), " is not a JSON object");
        return false;
    }
    load.parsed = true;
    return true;
}

void SceneManager::ActivatePending() {
    if (queue_.empty()) return;
    Load& load = queue_.front();
    // A failed parse drops the entry, and the next load waits for the next call.
    if (!load.parsed && !Parse(load)) {
        load.op->failed_ = true;
        load.op->done_ = true;
        queue_.pop_front();
        return;
    }
    if (!load.immediate) {
        // The load is spread over a few frames; progress stops short of 1 until activation.
        ++load.frames;
        // Calls 1, 2 and 3 give 0.3, 0.6 and 0.9, and the third may activate. An entry held by
        // allowSceneActivation stays at the front, so loads queued behind it wait too, immediate
        // ones included.
        load.op->progress_ = std::min(0.9f, 0.3f * static_cast<float>(load.frames));
        if (load.frames < 3 || !load.op->allowSceneActivation) return;
    }
    // Moved out first, since popping destroys the entry that load refers to.
    Load current = std::move(load);
    queue_.pop_front();
    Activate(current);
}

void SceneManager::Activate(Load& load) {
    // The new scene is built before the old one goes, so a fault in it keeps the old scene running.
    const Scene old = active_;
    // A failed build restores active_ but leaves its handle number spent.
    active_ = Scene{nextHandle_++, load.name};
    const std::string file = SceneFile(load.name).string();
    std::vector<Ref<GameObject>> roots;
    if (!ContentLoader::BuildScene(load.doc, file, roots)) {
        active_ = old;
        Log::Error("Scene '", load.name, "' failed to load; scene '", old.name, "' stays");
        load.op->failed_ = true;
        load.op->done_ = true;
        return;
    }
    // Objects made by the old scene's callbacks from here on belong to the new scene.
    engine_.DestroyScene(old.handle);
    for (auto& r : roots)
        if (GameObject* g = r.get()) engine_.GoLive(*g);
    load.op->progress_ = 1.f;
    load.op->done_ = true;
    // A copy, so a listener may add or remove listeners during the loop; such changes count from
    // the next activation.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners)
        if (fn) fn(active_);
}

} // namespace eng
