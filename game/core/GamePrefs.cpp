#include "game/core/GamePrefs.h"

#include "engine/store/PlayerPrefs.h"

using namespace eng;

GamePrefs::Watcher& GamePrefs::Current() {
    static Watcher watcher;
    return watcher;
}

int GamePrefs::GetInt(std::string_view key, int def, ReadResult* result) {
    const int v = PlayerPrefs::GetInt(key, def);
    ReadResult r = ReadResult::Int;
    if (v == def) {
        // The store answers the default for a key of another type too; asking again with another default tells
        // the two apart without a type query.
        if (!PlayerPrefs::HasKey(key))
            r = ReadResult::Missing;
        else if (const int other = def == 0 ? 1 : 0; PlayerPrefs::GetInt(key, other) == other)
            r = ReadResult::WrongType;
    }
    if (result) *result = r;
    return v;
}

void GamePrefs::SetInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    if (auto& w = Current(); w.onSet) w.onSet(key, value);
}

bool GamePrefs::Save() {
    const bool ok = PlayerPrefs::Save();
    if (auto& w = Current(); w.onSave) w.onSave();
    return ok;
}

void GamePrefs::SetWatcher(Watcher watcher) {
    Current() = std::move(watcher);
}
