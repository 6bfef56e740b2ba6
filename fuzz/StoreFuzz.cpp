// The preferences store opening a file of any content, then saving and reopening it.
#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.db";
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        eng::PrefsStore store;
        int errors = 0;
        const eng::Log::Sink old = eng::Log::SetSink([&errors](eng::LogLevel level, const std::string&) {
            if (level == eng::LogLevel::Error) ++errors;
        });
        const bool backed = store.Open(file);
        eng::Log::SetSink(old);
        FuzzCheck(backed == store.IsBacked(), "Open answers whether a file backs the store");
        // Every SQLite database starts with this text; anything else is not taken over without a word.
        static const std::string kMagic("SQLite format 3\0", 16);
        if (std::string(reinterpret_cast<const char*>(data), std::min(size, kMagic.size())) != kMagic)
            FuzzCheck(errors > 0, "a file that is no store is set aside with an error");
        // Whatever was read, the store works from here on.
        store.SetInt("fuzz.int", 7);
        store.SetString("fuzz.text", "seven");
        FuzzCheck(store.GetInt("fuzz.int") == 7, "a set value reads back");
        if (!backed || !store.Save()) return 0;
    }
    // A save that said it succeeded is in the file.
    eng::PrefsStore again;
    FuzzCheck(again.Open(file), "a saved store opens again");
    FuzzCheck(again.GetInt("fuzz.int") == 7 && again.GetString("fuzz.text") == "seven", "saved values read back");
    return 0;
}
