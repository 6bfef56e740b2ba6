/*
 * Simulates the ad SDK as static methods of a Java peer class. Game calls arrive through the
 * lambdas made in Define; per-unit overrides or seeded random draws decide loads and plays, and
 * the answers go through Deliver to the bridge, at once or when a later Tick finds them due.
 * OnLoad fills loaded_ and OnShow looks units up there, so a unit must load before it can show.
 * The game must name its event object before it loads or shows, or those events are dropped.
 */
#include "engine/device/peers/AdApiPeer.h"

#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
// The unit types the SDK reports on after a show: banners and floating icons stay up until hidden.
constexpr int kBannerPool = 2;
constexpr int kFloatIconPool = 8;

// Weak, so this global does not keep the peer alive; the lambdas of the registered class do, and
// Current gives null once the peer is gone.
std::weak_ptr<AdApiPeer>& CurrentPeer() {
    static std::weak_ptr<AdApiPeer> peer;
    return peer;
}

// A member as text: a string as it is, any other value as its JSON text. A configuration may so be
// written in the settings as an object or as the raw text the server sends.
std::string Text(const nlohmann::json& j, const char* key) {
    // The contains check has to come before the lookup, since operator[] on a const object is
    // undefined for a missing key. A member holding 12 gives "12", while a missing or null one
    // gives an empty string.
    if (!j.is_object() || !j.contains(key)) return {};
    const auto& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}
} // namespace

// random_ is seeded from settings_, so settings_ must stay declared before it in the class.
// Changing the seed later through settings() does not affect the draws.
AdApiPeer::AdApiPeer(Settings settings) : settings_(std::move(settings)), random_(settings_.seed) {}

AdApiPeer::Settings AdApiPeer::ParseSettings(const nlohmann::json& j) {
    Settings s;
    if (!j.is_object()) return s;
    s.seed = j.value("seed", s.seed);
    s.configDelay = j.value("configDelay", s.configDelay);
    s.loadDelay = j.value("loadDelay", s.loadDelay);
    s.playDelay = j.value("playDelay", s.playDelay);
    s.fill = j.value("fill", s.fill);
    s.videoFill = j.value("videoFill", s.videoFill);
    s.playSuccess = j.value("playSuccess", s.playSuccess);
    s.answerLoads = j.value("answerLoads", s.answerLoads);
    s.bannerHeight = j.value("bannerHeight", s.bannerHeight);
    if (auto it = j.find("platforms"); it != j.end() && it->is_object())
        for (auto& [name, types] : it->items()) {
            // Entries that are not integers are skipped: [1, "a", 2] becomes 1 and 2.
            auto& list = s.platforms[name];
            if (types.is_array())
                for (auto& t : types)
                    if (t.is_number_integer()) list.push_back(t.get<int>());
        }
    // Only booleans are taken; a unit with another kind of value gets no override and falls back
    // to the general chance.
    auto flags = [&](const char* key, std::map<std::string, bool>& out) {
        if (auto it = j.find(key); it != j.end() && it->is_object())
            for (auto& [unit, v] : it->items())
                if (v.is_boolean()) out[unit] = v.get<bool>();
    };
    flags("unitFill", s.unitFill);
    flags("unitPlay", s.unitPlay);
    s.config = Text(j, "config");
    s.defaultConfig = Text(j, "defaultConfig");
    return s;
}

AdApiPeer::Settings AdApiPeer::LoadSettings(const std::filesystem::path& file) {
    // Each failure below returns default settings, not an error. The configuration is then empty,
    // but fill and playSuccess are 1.0, so units still load and play.
    std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        Log::Warning("Ad SDK settings ", file.string(), " not found; the SDK serves no configuration");
        return {};
    }
    std::string error;
    auto doc = JsonFile::Parse(*text, file.string(), error);
    if (!doc) {
        Log::Error("Ad SDK settings ", error, "; the SDK serves no configuration");
        return {};
    }
    const nlohmann::json& j = *doc;
    if (!j.is_object()) {
        Log::Error("Ad SDK settings ", file.string(), " are not a JSON object; the SDK serves no configuration");
        return {};
    }
    return ParseSettings(j);
}

std::shared_ptr<AdApiPeer> AdApiPeer::Register() {
    return Register(LoadSettings(std::filesystem::path(Application::streamingAssetsPath()) / kSettingsFile));
}

std::shared_ptr<AdApiPeer> AdApiPeer::Register(Settings settings) {
    // A peer replaced in the same engine answers nothing more.
    if (auto old = CurrentPeer().lock()) old->pending_.clear();
    auto peer = std::make_shared<AdApiPeer>(std::move(settings));
    // Define calls shared_from_this, which needs a shared_ptr that already owns the peer, so it
    // cannot run from the constructor.
    peer->Define();
    JavaPeerRegistry::Register(peer->class_);
    CurrentPeer() = peer;
    if (Engine* e = Engine::Current()) {
        // The hook holds the peer weakly and does nothing once it is gone. With no current engine
        // no hook is added, and delayed messages stay in pending_.
        std::weak_ptr<AdApiPeer> weak = peer;
        e->AddHook(FramePhase::Input, [weak] {
            if (auto p = weak.lock()) p->Tick();
        });
    }
    return peer;
}

std::shared_ptr<AdApiPeer> AdApiPeer::Current() {
    return CurrentPeer().lock();
}

void AdApiPeer::Define() {
    // The methods hold the peer; the registry releases them, and so the peer, when the engine ends.
    auto self = shared_from_this();
    // The peer owns class_ and the lambdas own the peer, so neither is freed until the methods are
    // released.
    class_ = JavaPeerClass::Create(kClassName);
    class_
        ->StaticMethod("hasAdType", [self](std::string platform, int type) { return self->HasAdType(platform, type); })
        .StaticMethod("ShowAd", [self](int position, std::string request) { self->OnShow(position, request); })
        .StaticMethod("getAdConfig", [self](std::string object, std::string method) { self->OnConfig(object, method); })
        .StaticMethod("getDefaultAdConfig", [self] { return self->settings_.defaultConfig; })
        .StaticMethod("LoadAd", [self](int pool, std::string requests) { self->OnLoad(pool, requests); })
        .StaticMethod("setEventObjName", [self](std::string name) { self->eventObject_ = std::move(name); })
        .StaticMethod("sendFacebookLog", [](std::string, std::string) {})
        .StaticMethod("sendFirebaseLog", [](std::string, std::string) {})
        .StaticMethod("sendZQLog", [](std::string, int, int, std::string, std::string) {})
        .StaticMethod("log", [](std::string) {})
        .StaticMethod("getBannerHeight", [self] { return self->settings_.bannerHeight; })
        .StaticMethod("hideBanner", [self] { self->bannerShown_ = false; })
        .StaticMethod("isBannerShown", [self] { return self->bannerShown_; })
        .StaticMethod("CloseFloatIcon", [self] { self->floatIconShown_ = false; });
}

void AdApiPeer::QueueConfigReplies(std::vector<std::string> replies) {
    queuedConfigs_.insert(queuedConfigs_.end(), std::make_move_iterator(replies.begin()),
                          std::make_move_iterator(replies.end()));
}

std::vector<std::string> AdApiPeer::loadedUnits() const {
    std::vector<std::string> out;
    for (auto& l : loaded_)
        out.push_back(l.unit);
    return out;
}

bool AdApiPeer::HasAdType(const std::string& platform, int type) const {
    auto it = settings_.platforms.find(platform);
    if (it == settings_.platforms.end()) return false;
    return std::find(it->second.begin(), it->second.end(), type) != it->second.end();
}

// Chances of 1 and above or 0 and below are settled without touching random_, so they do not shift
// later draws. Otherwise the draw lies in [0, 1): with chance 0.25, a draw of 0.1 succeeds and
// 0.25 fails.
bool AdApiPeer::Draw(double chance) {
    if (chance >= 1.0) return true;
    if (chance <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

void AdApiPeer::OnConfig(const std::string& object, const std::string& method) {
    std::string reply;
    if (!queuedConfigs_.empty()) {
        reply = std::move(queuedConfigs_.front());
        queuedConfigs_.erase(queuedConfigs_.begin());
    } else {
        reply = settings_.config;
    }
    // Parsing without exceptions turns empty or malformed text into a discarded value, which is
    // not an object, so such a reply goes out unchanged. Only a reply that gains "dt" is written
    // out again.
    nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
    if (j.is_object() && !j.contains("dt")) {
        j["dt"] = Clock::Now().ToString();
        reply = j.dump();
    }
    Deliver(settings_.configDelay, object, method, reply);
}

void AdApiPeer::OnLoad(int poolType, const std::string& requests) {
    nlohmann::json list = nlohmann::json::parse(requests, nullptr, false);
    if (!list.is_array()) {
        Log::Warning(kClassName, ".LoadAd: the requests of pool ", poolType, " are not a JSON array");
        return;
    }
    // Checked after the array test, so a malformed list is logged even when loads go unanswered.
    // Nothing is marked as loaded in this mode.
    if (!settings_.answerLoads) return;
    for (auto& request : list) {
        nlohmann::json revert =
            request.is_object() && request.contains("revert") ? request["revert"] : nlohmann::json();
        const std::string unit = Text(request, "unit");
        // OnShow must build the key the same way. Channel "a" and unit "7" give "a_7"; without a
        // channel both sides get "_7".
        const std::string key = Text(request, "channel") + "_" + unit;
        auto fills = settings_.unitFill.find(unit);
        const double chance = poolType == 1 && settings_.videoFill >= 0.0 ? settings_.videoFill : settings_.fill;
        // A per-unit override wins over the chance and skips the draw, leaving the random sequence
        // where it was.
        const bool ok = fills != settings_.unitFill.end() ? fills->second : Draw(chance);
        if (ok) {
            // Loading a key that is already held reports success again but adds no second entry,
            // so one show still uses it up.
            if (std::none_of(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.key == key; }))
                loaded_.push_back({key, unit, revert});
            SendEvent("onLoadSuccess", revert, 0, "", settings_.loadDelay);
        } else {
            SendEvent("onLoadFail", revert, 3, "no fill", settings_.loadDelay);
        }
    }
}

void AdApiPeer::OnShow(int position, const std::string& request) {
    (void)position; // the game places the events by itself
    nlohmann::json r = nlohmann::json::parse(request, nullptr, false);
    nlohmann::json revert = r.is_object() && r.contains("revert") ? r["revert"] : nlohmann::json();
    const std::string unit = Text(r, "unit");
    const std::string key = Text(r, "channel") + "_" + unit;
    // Without a pool number in revert the unit counts as an ordinary one, used up by its show.
    const int pool = revert.is_object() ? revert.value("pool", -1) : -1;
    // An unreadable request ends here too: its key is "_", which normally matches nothing, and the
    // game gets onPlayFail with code 4.
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.key == key; });
    if (it == loaded_.end()) {
        SendEvent("onPlayFail", revert, 4, "not loaded");
        return;
    }
    SendEvent("onStartShow", revert);
    // Returning before the erase keeps these units loaded, so they can be shown again without a
    // new load. They get no onClose.
    if (pool == kBannerPool || pool == kFloatIconPool) {
        // Up until hidden; showing it is its play.
        (pool == kBannerPool ? bannerShown_ : floatIconShown_) = true;
        SendEvent("onPlaySuccess", revert);
        return;
    }
    // The unit is spent whether or not the play succeeds. The events below use the request's own
    // revert, not the erased entry's.
    loaded_.erase(it);
    auto plays = settings_.unitPlay.find(unit);
    const bool ok = plays != settings_.unitPlay.end() ? plays->second : Draw(settings_.playSuccess);
    if (ok)
        SendEvent("onPlaySuccess", revert, 0, "", settings_.playDelay);
    else
        SendEvent("onPlayFail", revert, 5, "play interrupted", settings_.playDelay);
    // Sent after success and failure alike. It has the same delay as the play result and is queued
    // behind it, and Tick keeps that order.
    SendEvent("onClose", revert, 0, "", settings_.playDelay);
}

void AdApiPeer::SendEvent(const std::string& message, const nlohmann::json& revert, int code, const std::string& msg,
                          float delay) {
    if (eventObject_.empty()) {
        Log::Warning(kClassName, ": no event object named; ", message, " dropped");
        return;
    }
    nlohmann::json event = {{"code", code}, {"msg", msg}};
    if (!revert.is_null()) event["revert"] = revert;
    Deliver(delay, eventObject_, message, event.dump());
}

void AdApiPeer::Deliver(float delay, std::string object, std::string method, std::string text) {
    // No positive delay means the message skips pending_ and goes to the bridge now. Otherwise it
    // gets a due time: sent at 10.0 with a delay of 0.5, it is due at 10.5.
    if (delay <= 0.f) {
        JavaBridge::SendMessage(std::move(object), std::move(method), std::move(text));
        return;
    }
    pending_.push_back({Time::realtimeAsDouble() + delay, std::move(object), std::move(method), std::move(text)});
}

void AdApiPeer::Tick() {
    const double now = Time::realtimeAsDouble();
    std::vector<Pending> due;
    // Stable: equal due times leave in the order they were sent.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.at > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    // The due messages leave pending_ before the first is sent, so anything that sending sets off
    // may queue new ones without disturbing the loop below.
    pending_.erase(split, pending_.end());
    // pending_ is in sending order, which differs from due order when delays differ: a 2 second
    // message queued before a 1 second one must leave after it.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
    for (auto& p : due)
        JavaBridge::SendMessage(std::move(p.object), std::move(p.method), std::move(p.text));
}

} // namespace eng
