/*
 * Holds the ad module's settings as a map of texts, read from a JSON file on first use and written
 * back whole. getMap is the way in: it calls load, which drops the previous day's entries and
 * starts the autosave chain. GetInt and SetInt convert between numbers and the stored texts.
 * ConfigPath picks the file and remembers it until Reset.
 */
#include "game/sdk/DataHelper.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/LAdModuleJsonExtension.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace LAdModule {

std::optional<std::map<std::string, std::string>> DataHelper::configMap;
std::string DataHelper::mConfigPath;

namespace {
// Before GHandler's delay scale is applied: a scale of 0.5 makes it 15000 ms.
constexpr long kAutosaveMs = 30000;

// The activity's private folder "configs", or why there is none.
std::string ActivityFolder(std::string& why) {
    eng::JavaObjectPtr activity = eng::JavaBridge::CurrentActivity();
    if (!activity) {
        why = "no current activity";
        return {};
    }
    auto dir = activity->Call<eng::JavaObjectPtr>("getDir", "configs", 0);
    if (!dir || !dir.value()) {
        why = dir ? "getDir gave null" : dir.error();
        return {};
    }
    auto path = dir.value()->Call<std::string>("getAbsolutePath");
    if (!path || path.value().empty()) {
        why = path ? "empty path" : path.error();
        return {};
    }
    return path.value();
}

// Moves a file that is not ours out of the way, so nothing in it is lost.
std::string SetAside(const fs::path& file) {
    std::error_code ec;
    // Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2". An
    // empty result means the rename failed or 999 names were taken.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? std::string() : aside.string();
    }
    return {};
}
} // namespace

const std::string& DataHelper::ConfigPath() {
    if (!mConfigPath.empty()) return mConfigPath;
    std::string dir;
    if (eng::Application::platform() == eng::RuntimePlatform::Android) {
        std::string why;
        dir = ActivityFolder(why);
        if (dir.empty()) eng::Log::Warning("Ad state file: no activity folder (", why, "); using the data folder");
    }
    if (dir.empty()) dir = eng::Application::persistentDataPath();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = fs::path(dir) / kFileName;
    // The new file is empty, which load accepts as no data rather than as a damaged file.
    if (!fs::exists(file, ec)) std::ofstream(file, std::ios::binary).flush();
    mConfigPath = file.string();
    return mConfigPath;
}

std::map<std::string, std::string>& DataHelper::getMap() {
    if (!configMap) load();
    return *configMap;
}

void DataHelper::load() {
    if (configMap) return;
    // Set before reading, so that a later call returns at once even after an exception, with
    // whatever entries were read by then.
    configMap.emplace();
    try {
        const std::string lastDay = eng::PlayerPrefs::GetString(kLastDayKey, "");
        const std::string today = AdHelper::GetDayKey();
        // On a first run there is no last day. The empty check matters because find("") matches at
        // position 0 and would drop every key.
        const bool dayChanged = !lastDay.empty() && lastDay != today;

        const fs::path file = ConfigPath();
        std::error_code ec;
        if (fs::exists(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            if (!JsonExtension::Trim(content).empty()) {
                // Parsing without exceptions gives a discarded value for bad text, which is not an
                // object and so takes the set-aside branch.
                nlohmann::json j = nlohmann::json::parse(content, nullptr, false);
                if (j.is_object()) {
                    for (auto& [key, value] : j.items()) {
                        // If the last day was D1 and today is D2, a key containing D1 is dropped,
                        // while keys without it carry over.
                        if (dayChanged && key.find(lastDay) != std::string::npos) {
                            eng::Log::Debug("skip: ", key);
                            continue;
                        }
                        (*configMap)[key] = JsonExtension::TextOf(value);
                    }
                } else {
                    // Moved before any save can happen, since save renames its new file over this
                    // path.
                    const std::string aside = SetAside(file);
                    eng::Log::Error("Ad state file ", file.string(), " is not a JSON object; ",
                                    aside.empty() ? std::string("it will be overwritten") : "moved it to " + aside,
                                    "; the ad counts start from their defaults");
                }
            }
        }

        // Stored only after the old entries were dropped: an exception above leaves the former day
        // in place, so the next load compares against it again.
        eng::PlayerPrefs::SetString(kLastDayKey, today);
        if (!eng::PlayerPrefs::Save())
            eng::Log::Warning("DataHelper: the last ad day is not saved yet; it stays pending for the next save");
        ArmAutosave();
    } catch (const std::exception& e) {
        eng::Log::Debug("e: ", e.what());
    }
}

void DataHelper::ArmAutosave() {
    // The timer fires once, so the callback arms the next one after saving. It runs on the main
    // thread through the Handler queue, as the map has no lock.
    GHandler::WaitForMillSeconds(kAutosaveMs, [] {
        save(false);
        ArmAutosave();
    });
}

void DataHelper::save(bool) {
    try {
        const auto& map = getMap();
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (auto& [key, value] : map)
            j[key] = value;
        const std::string text = j.dump();
        const fs::path file = ConfigPath();
        fs::path tmp = file;
        // Written beside the real file and then renamed over it, so a write that breaks off leaves
        // the previous state readable.
        tmp += ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << text;
            out.flush();
            if (!out) return;
        }
        std::error_code ec;
        fs::rename(tmp, file, ec);
    } catch (const std::exception&) {
        // A failed save is retried by the next one.
    }
}

int DataHelper::GetInt(const std::string& key, int def) {
    auto& map = getMap();
    auto it = map.find(key);
    // The default takes the same route through text as a stored value. Only a stored text that
    // does not parse ends as 0.
    const std::string text = it != map.end() ? it->second : std::to_string(def);
    return JsonExtension::ParseInt(text).value_or(0);
}

void DataHelper::SetInt(const std::string& key, int value) {
    getMap()[key] = std::to_string(value);
    save(false);
}

// Neither saves nor stops the autosave timer; a save that still runs afterwards would load the map
// again through getMap.
void DataHelper::Reset() {
    configMap.reset();
    mConfigPath.clear();
}

} // namespace LAdModule
