/*
 * Reads a saved count and clamps it without rewriting the store: with the range 0..10, a saved 15
 * returns 10.
 */
#include "game/shop/SavedCount.h"

#include "engine/core/Log.h"
#include "game/core/GamePrefs.h"

using namespace eng;

int SavedCount::Read(std::string_view key, int def, int lo, int hi) {
    const int v = GamePrefs::GetInt(key, def);
    if (v >= lo && v <= hi) return v;
    const int to = v < lo ? lo : hi;
    Log::Error("Saved count \"", key, "\" is ", v, ", outside ", lo, "..", hi, "; read as ", to);
    return to;
}
