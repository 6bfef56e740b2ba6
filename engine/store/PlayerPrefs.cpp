/*
 * Forwards each preference call to one of two stores: the one Open made, or a static in-memory
 * fallback while there is none. Target makes that choice anew on every call. Values put in the
 * fallback don't carry over to an opened store, because Open clears them first.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <memory>

namespace eng {

namespace {
std::unique_ptr<PrefsStore> gCurrent;
bool gDetachedLogged = false;

// Takes the calls made while no store is open; never backed by a file.
PrefsStore& Detached() {
    static PrefsStore store;
    return store;
}
} // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    Close();
    Detached().Close();
    // Lets a later spell with no store log its error again.
    gDetachedLogged = false;
    gCurrent = std::make_unique<PrefsStore>();
    // A store that fails to open stays current and takes the calls in memory.
    return gCurrent->Open(file);
}

void PlayerPrefs::Close() {
    // Pointers handed out by Current dangle from here on.
    gCurrent.reset();
}

PrefsStore* PlayerPrefs::Current() {
    return gCurrent.get();
}

PrefsStore& PlayerPrefs::Target() {
    if (gCurrent) return *gCurrent;
    if (!gDetachedLogged) {
        Log::Error("PlayerPrefs used with no store open; values are kept in memory only");
        gDetachedLogged = true;
    }
    return Detached();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Target().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Target().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Target().SetString(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int def) {
    return Target().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return Target().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return Target().GetString(key, def);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Target().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Target().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Target().DeleteAll();
}

bool PlayerPrefs::Save() {
    // The fallback isn't asked to save, since with no changes it would report success.
    if (!gCurrent) {
        Target(); // logs once; there is no file to write
        return false;
    }
    return gCurrent->Save();
}

} // namespace eng
