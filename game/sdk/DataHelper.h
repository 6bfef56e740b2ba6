#pragma once
#include <map>
#include <optional>
#include <string>

namespace LAdModule {

// The ad module's own state file "__sdk_ads.conf": one JSON object of text values (counts and
// loader settings), in the activity's private folder "configs" or else the engine's data folder.
// Loaded once per run, dropping the counts of the last day when the day has changed; saved after
// every change, every 30 s and when the application is paused or resumed. Main thread only.
class DataHelper {
public:
    static constexpr const char* kFileName = "__sdk_ads.conf";
    static constexpr const char* kLastDayKey = "ads__last_day";

    // The stored value read as an integer; the default when absent, 0 when it does not read.
    static int GetInt(const std::string& key, int def);
    // Stores the value and saves the file.
    static void SetInt(const std::string& key, int value);
    static void load();
    // The flag has no effect.
    static void save(bool force);
    // The map, loaded on first use.
    static std::map<std::string, std::string>& getMap();
    static bool loaded() { return configMap.has_value(); }
    // The file's full path, decided once.
    static const std::string& ConfigPath();

    static void Reset();

private:
    static void ArmAutosave();

    static std::optional<std::map<std::string, std::string>> configMap;
    static std::string mConfigPath;
};

} // namespace LAdModule
