/*
 * Turns the text messages of the Java side into typed events that the rest of the ad module
 * subscribes to. Each handler first checks whether its event has a subscriber, then parses the
 * JSON into an EventData and invokes the event. Show, close and play events also carry a position
 * looked up from channel and unit, while load results do not. The events are static, so
 * subscriptions do not depend on the receiver object.
 */
#include "game/sdk/LoadEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/LAdModuleJsonExtension.h"
#include "game/sdk/__InternalHelper.h"

#include <nlohmann/json.hpp>

namespace LAdModule {

ModuleEvent<bool, const EventData&> LoadEvents::LoadResultEvent;
ModuleEvent<int, const EventData&> LoadEvents::ShowEvent;
ModuleEvent<int, const EventData&> LoadEvents::CloseEvent;
ModuleEvent<bool, int, const EventData&> LoadEvents::PlayResultEvent;

// Never throws on bad input: with exceptions turned off, broken JSON yields a discarded value,
// which is no object, and the default EventData goes back. Subscribers are therefore still called
// for an unreadable message and must cope with blank fields.
EventData LoadEvents::parse(const std::string& data) {
    EventData e;
    if (data.empty()) return e;
    nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object()) return e;
    // Without "revert" the channel, unit and both types keep EventData's defaults, but code and
    // msg are still read.
    if (const nlohmann::json* revert = JsonExtension::optJson(j, "revert")) {
        e.channel = JsonExtension::optString(*revert, "channel", "");
        e.unit = JsonExtension::optString(*revert, "unit", "");
        // A missing number becomes -1 cast to AdType, so a consumer must not use the type as an
        // index unchecked.
        e.type = static_cast<AdType>(JsonExtension::optInt(*revert, "unitType", -1));
        e.poolType = static_cast<AdType>(JsonExtension::optInt(*revert, "pool", -1));
    }
    e.code = JsonExtension::optInt(j, "code", 0);
    e.message = JsonExtension::optString(j, "msg", "");
    return e;
}

int LoadEvents::PositionOf(const EventData& e) {
    return __InternalHelper::getPos(e.channel, e.unit);
}

void LoadEvents::Awake() {
    // Keeps the receiver alive across scene changes; Java addresses it by object name and its
    // messages would otherwise find nobody.
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void LoadEvents::onLoadSuccess(std::string data) {
    if (LoadResultEvent.empty()) return;
    LoadResultEvent.Invoke(true, parse(data));
}

void LoadEvents::onLoadFail(std::string data) {
    if (LoadResultEvent.empty()) return;
    LoadResultEvent.Invoke(false, parse(data));
}

void LoadEvents::onStartShow(std::string data) {
    if (ShowEvent.empty()) return;
    EventData e = parse(data);
    ShowEvent.Invoke(PositionOf(e), e);
}

void LoadEvents::onClose(std::string data) {
    if (CloseEvent.empty()) return;
    EventData e = parse(data);
    CloseEvent.Invoke(PositionOf(e), e);
}

void LoadEvents::onPlaySuccess(std::string data) {
    if (PlayResultEvent.empty()) return;
    EventData e = parse(data);
    PlayResultEvent.Invoke(true, PositionOf(e), e);
}

void LoadEvents::onPlayFail(std::string data) {
    if (PlayResultEvent.empty()) return;
    EventData e = parse(data);
    PlayResultEvent.Invoke(false, PositionOf(e), e);
}

// LoaderManager subscribes only once per start, so it needs its own Reset before startInit will
// add its handlers again.
void LoadEvents::ClearHandlers() {
    LoadResultEvent.Clear();
    ShowEvent.Clear();
    CloseEvent.Clear();
    PlayResultEvent.Clear();
}

void LoadEvents::Register(eng::TypeBuilder<LoadEvents>& t) {
    // These strings are the names that incoming messages are matched by, so renaming a method here
    // must keep its string in step with the Java side.
    t.method("onLoadSuccess", &LoadEvents::onLoadSuccess)
        .method("onLoadFail", &LoadEvents::onLoadFail)
        .method("onStartShow", &LoadEvents::onStartShow)
        .method("onClose", &LoadEvents::onClose)
        .method("onPlaySuccess", &LoadEvents::onPlaySuccess)
        .method("onPlayFail", &LoadEvents::onPlayFail);
}

} // namespace LAdModule
