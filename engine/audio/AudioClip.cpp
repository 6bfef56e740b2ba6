/*
 * Builds clips that carry only a name, a path and a length. Loading tries the clip's own JSON file
 * first, then walks up the folders through the tables; both routes end in the same entry parser,
 * which sets the path that a clip made directly lacks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace eng {

namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    auto doc = JsonFile::Read(file);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        Log::Error("AudioClip: ", file.string(), " is not a JSON object");
        return std::nullopt;
    }
    return doc;
}

// A length entry: a number or {"length": number}. Null (logged) when malformed.
std::shared_ptr<AudioClip> FromEntry(const nlohmann::json& entry, const std::string& path, const std::string& where) {
    const nlohmann::json* length = &entry;
    if (entry.is_object()) {
        auto it = entry.find("length");
        if (it == entry.end()) {
            Log::Error("AudioClip: ", where, " gives no \"length\" for \"", path, "\"");
            return nullptr;
        }
        length = &*it;
    }
    if (!length->is_number()) {
        Log::Error("AudioClip: ", where, ": the length of \"", path, "\" is not a number");
        return nullptr;
    }
    float seconds = length->get<float>();
    // Written as a negated test so that NaN would also become 0. A length of -2 gives a clip of 0
    // seconds, not a failed load.
    if (!(seconds >= 0.f)) {
        Log::Warning("AudioClip: ", where, ": negative length of \"", path, "\" read as 0");
        seconds = 0.f;
    }
    auto clip = AudioClip::Create(std::filesystem::path(path).filename().string(), seconds);
    clip->path = path;
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length > 0.f ? length : 0.f;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromResources(const std::string& path) {
    // A file that cannot be read or is not an object ends the search with null. A valid object
    // without "audioClip" falls through to the tables.
    if (auto file = Resources::FindFile(path, {".json"})) {
        auto doc = ReadJson(*file);
        if (!doc) return nullptr;
        if (auto it = doc->find("audioClip"); it != doc->end()) return FromEntry(*it, path, file->string());
    }
    const std::filesystem::path rel(path);
    // The key is the path relative to the table's folder. For "Sound/Tank/fire" the tries are
    // "fire" in Sound/Tank/AudioClips, "Tank/fire" in Sound/AudioClips and "Sound/Tank/fire" in
    // AudioClips. A table that is unreadable or lacks the key does not end the walk.
    for (std::filesystem::path dir = rel.parent_path();;) {
        const std::string table = dir.empty() ? std::string(kTable) : (dir / kTable).generic_string();
        if (auto file = Resources::FindFile(table, {".json"})) {
            const std::string key = dir.empty() ? rel.generic_string() : rel.lexically_relative(dir).generic_string();
            if (auto doc = ReadJson(*file))
                if (auto it = doc->find(key); it != doc->end()) return FromEntry(*it, path, file->string());
        }
        // The empty folder is the top of a relative path. A root folder is its own parent, so
        // without the second test an absolute path would loop forever.
        if (dir.empty() || dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    Resources::ReportMissing("audio clip", path);
    return nullptr;
}

} // namespace eng
