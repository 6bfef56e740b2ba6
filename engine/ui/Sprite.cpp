/*
 * Builds sprites from code or from a JSON resource file. Load finds and parses the file, checks
 * its shape and keys, then fills a sprite field by field, using Numbers for each numeric array.
 * Any failed check returns null and drops the half-filled sprite, so callers never receive a
 * partly loaded one.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <optional>

namespace eng {

namespace {
// Accepts only an array of exactly n finite numbers; one bad element rejects the whole array.
// Finiteness is tested after narrowing to float, since a large JSON number can turn into infinity
// there.
std::optional<std::vector<float>> Numbers(const nlohmann::json& j, size_t n) {
    if (!j.is_array() || j.size() != n) return std::nullopt;
    std::vector<float> out;
    for (const auto& e : j) {
        if (!e.is_number()) return std::nullopt;
        const float f = e.get<float>();
        if (!std::isfinite(f)) return std::nullopt;
        out.push_back(f);
    }
    return out;
}
} // namespace

// Border, pivot and texture keep their defaults: no texture and a centred pivot.
std::shared_ptr<Sprite> Sprite::Create(std::string name, const Vector2& size) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->size = size;
    return s;
}

// Returns null on failure, so callers must check the result before use.
std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        Log::Error("Resources: no sprite \"", path, "\"");
        return nullptr;
    }
    const auto read = JsonFile::Read(*file);
    if (!read) return nullptr;
    const nlohmann::json& doc = *read;
    const std::string where = file->string();
    // The order matters: the document is const, and operator[] on a const JSON object requires the
    // key to exist, so contains has to be tested first.
    if (!doc.is_object() || !doc.contains("sprite") || !doc["sprite"].is_object()) {
        Log::Error("Resources: sprite file ", where, " needs an object \"sprite\"");
        return nullptr;
    }
    const auto& j = doc["sprite"];
    // An unknown key fails the load, so a misspelt optional key is reported instead of silently
    // leaving the default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "size" && it.key() != "border" && it.key() != "pivot" && it.key() != "texture") {
            Log::Error("Resources: sprite file ", where, ": unknown key \"", it.key(), "\"");
            return nullptr;
        }
    // A missing size and a malformed one both end as nullopt and share one error. Zero is
    // accepted.
    auto size = j.contains("size") ? Numbers(j["size"], 2) : std::nullopt;
    if (!size || (*size)[0] < 0 || (*size)[1] < 0) {
        Log::Error("Resources: sprite file ", where, ": \"size\" must be two numbers, not negative");
        return nullptr;
    }
    // The name is the last part of the resource path: "ui/coin" gives "coin".
    auto s = Create(std::filesystem::path(path).filename().string(), Vector2((*size)[0], (*size)[1]));
    if (j.contains("border")) {
        auto b = Numbers(j["border"], 4);
        if (!b) {
            Log::Error("Resources: sprite file ", where, ": \"border\" must be four numbers");
            return nullptr;
        }
        // The file's order left, bottom, right, top goes into the vector's components in that
        // order.
        s->border = Vector4((*b)[0], (*b)[1], (*b)[2], (*b)[3]);
    }
    // An absent key keeps the default, while a key that is present but malformed fails the load.
    if (j.contains("pivot")) {
        auto p = Numbers(j["pivot"], 2);
        if (!p) {
            Log::Error("Resources: sprite file ", where, ": \"pivot\" must be two numbers");
            return nullptr;
        }
        s->pivot = Vector2((*p)[0], (*p)[1]);
    }
    if (j.contains("texture")) {
        if (!j["texture"].is_string()) {
            Log::Error("Resources: sprite file ", where, ": \"texture\" must be a text");
            return nullptr;
        }
        s->texture = j["texture"].get<std::string>();
    }
    return s;
}

} // namespace eng
