#pragma once
#include "engine/device/peers/SimulatedPeer.h"

#include <string>

namespace eng {

// The account SDK "com.games.gp.sdks.account.GPSDK": it answers the channel id it was built with.
// Configured by account.json: {"channelId": "..."}.
class GpSdkPeer : public SimulatedPeer<GpSdkPeer> {
public:
    static constexpr const char* kClassName = "com.games.gp.sdks.account.GPSDK";
    static constexpr const char* kSettingsFile = "account.json";

    struct Settings {
        std::string channelId;
    };

    static Settings LoadSettings();
    static std::shared_ptr<GpSdkPeer> Register();
    static std::shared_ptr<GpSdkPeer> Register(Settings settings);

    std::string channelId() const;
    void SetChannelId(std::string channelId);

private:
    Settings settings_;
};

} // namespace eng
