/*
 * Loads the settings resource on the first request for a value and answers later requests from the
 * copy held in gValues. The accessors go through Get and return copies, so a text a caller holds
 * outlives Reset. After Reset the next request reads the resource again.
 */
#include "game/sdk/SdkSettings.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

struct Values {
    int md5BaseCode = 0;
    std::string beianUrl;
    std::string dnsProbeAddress;
    std::string sdkProbeAddress;
};

std::optional<Values> gValues;

// Leaves `out` untouched when the key is missing or its value does not convert, so the defaults in
// Values stand and one bad key does not stop the others from being read.
template <class T> void Read(const nlohmann::json& doc, const char* key, T& out) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        eng::Log::Error("SdkSettings: no \"", key, "\" in ", SdkSettings::kResource);
        return;
    }
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        eng::Log::Error("SdkSettings: \"", key, "\" in ", SdkSettings::kResource, " has the wrong type");
    }
}

const Values& Get() {
    if (gValues) return *gValues;
    // Filled before the load, so a failed read is also remembered and is not tried again until
    // Reset.
    gValues.emplace();
    std::shared_ptr<eng::TextAsset> text = eng::Resources::Load<eng::TextAsset>(SdkSettings::kResource);
    if (!text) return *gValues;
    // With exceptions turned off, bad text comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text->text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("SdkSettings: ", SdkSettings::kResource, " is not a JSON object");
        return *gValues;
    }
    Read(doc, "md5BaseCode", gValues->md5BaseCode);
    Read(doc, "beianUrl", gValues->beianUrl);
    Read(doc, "dnsProbeAddress", gValues->dnsProbeAddress);
    Read(doc, "sdkProbeAddress", gValues->sdkProbeAddress);
    return *gValues;
}

} // namespace

int SdkSettings::md5BaseCode() {
    return Get().md5BaseCode;
}

std::string SdkSettings::beianUrl() {
    return Get().beianUrl;
}

std::string SdkSettings::dnsProbeAddress() {
    return Get().dnsProbeAddress;
}

std::string SdkSettings::sdkProbeAddress() {
    return Get().sdkProbeAddress;
}

void SdkSettings::Reset() {
    gValues.reset();
}
