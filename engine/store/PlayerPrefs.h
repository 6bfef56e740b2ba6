#pragma once
#include "engine/store/PrefsStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The game's preferences: one process-wide store. With no store open the calls log an error once and work on an
// empty in-memory store, so nothing crashes and nothing reaches a file. Main thread only.
class PlayerPrefs {
public:
    // Opens the store at `file`, closing the current one first (without saving it). False when the store
    // could only be opened in memory.
    static bool Open(const std::filesystem::path& file);
    // Closes the current store without saving.
    static void Close();
    // The open store, or null.
    static PrefsStore* Current();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the open store's changes; false when they could not be written (the store logs why) and stay
    // pending for the next save.
    [[nodiscard]] static bool Save();

private:
    static PrefsStore& Target();
};

} // namespace eng
