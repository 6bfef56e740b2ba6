/*
 * Simulates an account SDK with a single static method, whose handler asks the peer for its
 * channel id under the mutex.
 */
#include "engine/device/peers/GpSdkPeer.h"

#include "engine/device/peers/PeerSettings.h"

namespace eng {

GpSdkPeer::Settings GpSdkPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.channelId = PeerSettings::Get<std::string>(doc, "channelId", s.channelId);
    return s;
}

std::shared_ptr<GpSdkPeer> GpSdkPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<GpSdkPeer> GpSdkPeer::Register(Settings settings) {
    auto peer = std::make_shared<GpSdkPeer>();
    peer->settings_ = std::move(settings);
    // Reads the id on each call instead of capturing its value, so SetChannelId also takes effect
    // after registration.
    peer->DefineClass(kClassName)->StaticMethod("getChannelId", [peer] { return peer->channelId(); });
    MakeCurrent(peer);
    return peer;
}

std::string GpSdkPeer::channelId() const {
    std::lock_guard lock(mutex_);
    return settings_.channelId;
}

void GpSdkPeer::SetChannelId(std::string channelId) {
    std::lock_guard lock(mutex_);
    settings_.channelId = std::move(channelId);
}

} // namespace eng
