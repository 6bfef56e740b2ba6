/*
 * Finds, loads and caches assets by type and path. A load looks in the cache, then calls the
 * loader registered for the type, which turns the path into a file with FindFile and reads it with
 * ReadFile or JsonFile. Loader table, cache and asset folder sit in one shared State, and
 * gRequired carries the difference between Load and TryLoad down to ReportMissing without passing
 * through the loader's signature.
 */
#include "engine/content/Resources.h"

#include "engine/content/JsonFile.h"
#include "engine/content/Prefab.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace eng {

namespace {
struct State {
    std::filesystem::path assets = "assets";
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    bool builtins = false;
};
// Built at first use, so code that runs during static initialisation in another source file can
// already register loaders.
State& S() {
    static State s;
    return s;
}

// False while a TryLoad runs: a missing asset is then no error.
bool gRequired = true;

std::shared_ptr<Prefab> LoadPrefab(const std::string& path) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        Resources::ReportMissing("template", path);
        return nullptr;
    }
    auto doc = JsonFile::Read(*file);
    if (!doc) return nullptr;
    auto p = std::make_shared<Prefab>();
    p->path = path;
    p->file = file->string();
    p->doc = std::move(*doc);
    // Valid JSON may also be an array or a plain value, so the type is checked here before the
    // document is handed out as a template.
    if (!p->doc.is_object()) {
        Log::Error("Resources: template file ", p->file, " is not a JSON object");
        return nullptr;
    }
    return p;
}

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
    auto file = Resources::FindFile(path, {"", ".xml", ".txt", ".json", ".bytes", ".csv"});
    if (!file) {
        Resources::ReportMissing("text asset", path);
        return nullptr;
    }
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    auto t = std::make_shared<TextAsset>();
    t->name = std::filesystem::path(path).filename().string();
    t->text = std::move(*text);
    return t;
}

void EnsureBuiltins() {
    State& s = S();
    if (s.builtins) return;
    s.builtins = true;
    Resources::RegisterLoader<Prefab>(LoadPrefab);
    Resources::RegisterLoader<TextAsset>(LoadText);
}
} // namespace

void Resources::SetAssetsDir(const std::filesystem::path& dir) {
    // Cache keys hold the path without the folder, so entries from the old folder would answer for
    // files in the new one if they stayed.
    S().assets = dir;
    UnloadAll();
}

const std::filesystem::path& Resources::AssetsDir() {
    return S().assets;
}

void Resources::UnloadAll() {
    S().cache.clear();
}

int Resources::UnloadUnusedAssets() {
    int dropped = 0;
    for (auto it = S().cache.begin(); it != S().cache.end();) {
        // A count of one means the cache holds the last reference.
        if (it->second.use_count() == 1) {
            it = S().cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void Resources::ReportMissing(const char* kind, const std::string& path) {
    if (gRequired) Log::Error("Resources: no ", kind, " \"", path, "\"");
}

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path,
                                                         std::initializer_list<const char*> extensions) {
    // Resource paths come from content and code; refuse anything that climbs out of the folder.
    std::filesystem::path rel(path);
    // An absolute path would replace the resource folder in the join below instead of extending
    // it.
    if (path.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    const auto base = ResourcesDir() / rel;
    for (const char* ext : extensions) {
        std::filesystem::path f = base;
        // Appended as plain text: "Bullets/Bullet0" becomes "Bullets/Bullet0.json", and a dot
        // already in the name survives. An empty extension tries the path as given.
        f += ext;
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read ", file.string());
        return std::nullopt;
    }
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

void Resources::SetLoader(std::type_index type, ErasedLoader loader) {
    S().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path, bool required) {
    EnsureBuiltins();
    State& s = S();
    // The type is part of the key, so one path can be cached both as a template and as a text
    // asset.
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto lit = s.loaders.find(type);
    if (lit == s.loaders.end()) {
        Log::Error("Resources: no loader for the asset type of \"", path, "\"");
        return nullptr;
    }
    // Saved and put back because a loader may itself load other assets, with a different setting.
    const bool old = gRequired;
    gRequired = required;
    auto asset = lit->second(path);
    gRequired = old;
    // A failed load is not cached, so the next request tries the file again.
    if (asset) s.cache[key] = asset;
    return asset;
}

} // namespace eng
