/*
 * Feeds two lists from each Add: the pages open now, whose last entry is the top page, and the
 * show counts since the last send. Remove shortens only the first list, so a count outlives its
 * page until SendPageShownLog clears it. One recursive mutex guards both lists and the top page
 * id. Callers reach the manager through a single slot, which Instance or Awake fills and OnDestroy
 * empties.
 */
#include "game/services/LogPageManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "game/services/Payment.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace eng;

Ref<LogPageManager>& LogPageManager::Slot() {
    static Ref<LogPageManager> instance;
    return instance;
}

LogPageManager* LogPageManager::Instance() {
    if (LogPageManager* m = Current()) return m;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (GameObject* go : engine->AllObjects())
        if (LogPageManager* m = go->GetComponent<LogPageManager>(); m && !m->destroyPending()) {
            Slot() = m;
            return m;
        }
    GameObject* go = GameObject::Create("LogPageManager");
    LogPageManager* m = go->AddComponent<LogPageManager>();
    // Set outright, because Awake leaves the slot alone while it still holds a manager that is
    // waiting to be destroyed.
    Slot() = m;
    return m;
}

LogPageManager* LogPageManager::Current() {
    LogPageManager* m = Slot().get();
    return m && !m->destroyPending() ? m : nullptr;
}

void LogPageManager::Awake() {
    if (!Slot().get()) Slot() = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void LogPageManager::OnDestroy() {
    if (Slot().get() == this) Slot().reset();
}

void LogPageManager::OnApplicationPause(bool paused) {
    if (paused) SendPageShownLog();
}

void LogPageManager::Add(int pageId) {
    std::lock_guard guard(lock_);
    auto it = std::find_if(caching.begin(), caching.end(), [&](const auto& c) { return c.first == pageId; });
    if (it == caching.end())
        caching.emplace_back(pageId, 1);
    else
        ++it->second;
    // Duplicates are kept: showing page 3 twice gives one count entry (3, 2) but two entries here,
    // so it takes two Removes to clear them.
    pages.push_back(pageId);
    SetTopPage(pageId);
}

void LogPageManager::Remove(int pageId) {
    std::lock_guard guard(lock_);
    auto it = std::find(pages.begin(), pages.end(), pageId);
    if (it != pages.end()) pages.erase(it);
    // With pages 3 and 7 open, removing 3 leaves 7 on top; removing 7 as well gives 0.
    SetTopPage(pages.empty() ? 0 : pages.back());
}

int LogPageManager::curTopPage() const {
    std::lock_guard guard(lock_);
    return _curTopPage;
}

// Add and Remove call this with lock_ already held.
void LogPageManager::SetTopPage(int pageId) {
    _curTopPage = pageId;
    if (!Application::isMobilePlatform()) return;
    // One lookup per manager: a build without the payment class would otherwise warn on every page.
    if (!mPayCls && !payClassTried_) {
        payClassTried_ = true;
        mPayCls = JavaClass::Find(kPayClass);
    }
    if (mPayCls) mPayCls.CallStatic("setMapid", pageId);
}

void LogPageManager::SendPageShownLog() {
    // Returning before the clear keeps the counts for a later send.
    if (!Payment::GetIsHavaInternet()) return;
    std::lock_guard guard(lock_);
    if (Application::isMobilePlatform() && !mLogCls) mLogCls = JavaClass::Find(kLogClass);
    if (!caching.empty() && mLogCls) {
        // The ordered type keeps "logid" ahead of "data"; the plain json type would sort the keys.
        nlohmann::ordered_json j;
        j["logid"] = kPageShownLogId;
        j["data"] = DataText(caching);
        const std::string json = j.dump();
        Log::Debug("界面展示日志:", json);
        mLogCls.CallStatic("sendPageLogT", kPageShownLogId, json, std::string());
    }
    caching.clear();
}

std::vector<int> LogPageManager::Pages() const {
    std::lock_guard guard(lock_);
    return pages;
}

std::vector<std::pair<int, int>> LogPageManager::Counts() const {
    std::lock_guard guard(lock_);
    return caching;
}

// Counts (3, 2) and (7, 1) become "3_2,7_1"; an empty list gives an empty text.
std::string LogPageManager::DataText(const std::vector<std::pair<int, int>>& counts) {
    std::string out;
    for (const auto& [id, count] : counts) {
        if (!out.empty()) out += ",";
        out += std::to_string(id) + "_" + std::to_string(count);
    }
    return out;
}
