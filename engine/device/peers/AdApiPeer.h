#pragma once
#include "engine/device/JavaPeerClass.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace eng {

// The simulated ad SDK "com.games.gp.sdks.AdAPIV2": it serves the ad configuration, loads and
// shows ad units and reports every load, show, play and close to the event object the game named
// (messages "onLoadSuccess", "onLoadFail", "onStartShow", "onPlaySuccess", "onPlayFail",
// "onClose", each with {"revert": <the unit's echo object>, "code": n, "msg": text}).
//
// Its settings come from <assets>/device/ads.json; tests change them through settings() while the
// game runs. Answers come after the configured delays in seconds of the engine's real time, checked
// once per frame, so a fixed-step test sees them on a known frame; a delay of 0 answers at the
// next frame. Main thread only, like the game code that calls it.
class AdApiPeer : public std::enable_shared_from_this<AdApiPeer> {
public:
    static constexpr const char* kClassName = "com.games.gp.sdks.AdAPIV2";
    static constexpr const char* kSettingsFile = "ads.json";

    struct Settings {
        std::uint32_t seed = 7;   // of the peer's own draws (fill and play), apart from the game's
        float configDelay = 0.f;  // until "getAdConfig" answers
        float loadDelay = 0.f;    // until a requested unit reports its load
        float playDelay = 0.f;    // from the start of a show to its play result and close
        double fill = 1.0;        // chance that a load succeeds
        double videoFill = -1.0;  // the same for rewarded videos (pool type 1); below 0: `fill`
        double playSuccess = 1.0; // chance that a shown ad plays to the end
        bool answerLoads = true;  // false: load requests are never answered (time-outs)
        int bannerHeight = 150;
        // Unit types each ad platform serves ("hasAdType"); a platform not listed serves none.
        std::map<std::string, std::vector<int>> platforms;
        // Per unit id, before the chances above.
        std::map<std::string, bool> unitFill;
        std::map<std::string, bool> unitPlay;
        // The reply of "getAdConfig" (empty: the server had nothing). A JSON object without "dt"
        // gets the device's current time there, as the server stamps its own.
        std::string config;
        // The packaged default of "getDefaultAdConfig".
        std::string defaultConfig;
    };

    // Reads the settings file and registers the class for the running engine.
    static std::shared_ptr<AdApiPeer> Register();
    static std::shared_ptr<AdApiPeer> Register(Settings settings);
    // The peer registered in the running engine, or null.
    static std::shared_ptr<AdApiPeer> Current();
    // The settings of a file; a missing or unreadable file gives the defaults and is logged.
    static Settings LoadSettings(const std::filesystem::path& file);
    static Settings ParseSettings(const nlohmann::json& j);

    explicit AdApiPeer(Settings settings);

    const std::shared_ptr<JavaPeerClass>& javaClass() const { return class_; }
    Settings& settings() { return settings_; }

    // Replies answered first, one per request, before settings().config is used again.
    void QueueConfigReplies(std::vector<std::string> replies);

    const std::string& eventObjectName() const { return eventObject_; }
    bool bannerShown() const { return bannerShown_; }
    bool floatIconShown() const { return floatIconShown_; }
    // Unit ids loaded and not yet shown (banners stay loaded), in load order.
    std::vector<std::string> loadedUnits() const;
    // Messages waiting for their delay.
    int pendingMessages() const { return static_cast<int>(pending_.size()); }

    // Sends one ad event to the event object after `delay` seconds, as the SDK does.
    void SendEvent(const std::string& message, const nlohmann::json& revert, int code = 0, const std::string& msg = "",
                   float delay = 0.f);

private:
    struct Pending {
        double at;
        std::string object, method, text;
    };
    struct Loaded {
        std::string key; // channel + "_" + unit
        std::string unit;
        nlohmann::json revert;
    };

    void Define();
    void Tick();
    void Deliver(float delay, std::string object, std::string method, std::string text);
    bool Draw(double chance);
    void OnConfig(const std::string& object, const std::string& method);
    void OnLoad(int poolType, const std::string& requests);
    void OnShow(int position, const std::string& request);
    bool HasAdType(const std::string& platform, int type) const;

    Settings settings_;
    std::shared_ptr<JavaPeerClass> class_;
    std::mt19937 random_;
    std::vector<std::string> queuedConfigs_;
    std::string eventObject_;
    std::vector<Loaded> loaded_;
    std::vector<Pending> pending_;
    bool bannerShown_ = false;
    bool floatIconShown_ = false;
};

} // namespace eng
