/*
 * Reads a JSON settings file of the simulated device and falls back to an empty object, with a log
 * entry, when it is missing, unparsable or not an object. Callers can therefore look up keys
 * without checking first.
 */
#include "engine/device/peers/PeerSettings.h"

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

nlohmann::json PeerSettings::Load(const std::string& fileName) {
    const std::filesystem::path file = std::filesystem::path(Application::streamingAssetsPath()) / fileName;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Simulated device: no ", file.string(), "; using the defaults");
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto doc = JsonFile::Parse(text.str(), file.string(), error);
    if (!doc) {
        Log::Error("Simulated device: ", error, "; using the defaults");
        return nlohmann::json::object();
    }
    if (!doc->is_object()) {
        Log::Error("Simulated device: ", file.string(), " is not a JSON object; using the defaults");
        return nlohmann::json::object();
    }
    // The explicit move avoids copying the parsed tree, since a dereferenced holder is not moved
    // implicitly on return.
    return std::move(*doc);
}

void PeerSettings::Wrong(const char* key) {
    Log::Error("Simulated device: setting \"", key, "\" has the wrong type; using the default");
}

} // namespace eng
