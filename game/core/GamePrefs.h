#pragma once
#include <functional>
#include <string_view>

// The game's reads and writes of saved ints. A read tells a missing key from one that holds another type, and
// the writes and flushes can be watched, so a trace or a test can follow a save key by key.
class GamePrefs {
public:
    enum class ReadResult { Missing, Int, WrongType };

    struct Watcher {
        std::function<void(std::string_view key, int value)> onSet;
        std::function<void()> onSave;
    };

    // The stored int, or `def` when the key is missing or holds a float or a text.
    static int GetInt(std::string_view key, int def, ReadResult* result = nullptr);
    static void SetInt(std::string_view key, int value);
    // Flushes the store; false when the changes could not be written and stay pending.
    [[nodiscard]] static bool Save();

    // Replaces the watcher; an empty one stops watching.
    static void SetWatcher(Watcher watcher);

private:
    static Watcher& Current();
};
