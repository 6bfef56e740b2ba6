/*
 * Finds a texture's name and size without decoding any pixels. LoadFromResources picks a JSON stub
 * or a PNG, FromStub or FromPng checks the dimensions, and both finish in Create. Failures return
 * null.
 */
#include "engine/render/Texture2D.h"

#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

std::string NameOf(const std::string& path) {
    // "Textures/Bricks" gives "Bricks".
    return std::filesystem::path(path).filename().string();
}

std::shared_ptr<Texture2D> FromStub(const std::filesystem::path& file, const std::string& path) {
    const auto doc = JsonFile::Read(file);
    if (!doc) return nullptr;
    const nlohmann::json* tex = nullptr;
    // A root or "texture" member that is not an object leaves tex null and ends in the error
    // below.
    if (doc->is_object())
        if (auto it = doc->find("texture"); it != doc->end() && it->is_object()) tex = &*it;
    if (!tex) {
        Log::Error("Texture: ", file.string(), " is not a texture stub {\"texture\": {\"width\", \"height\"}}");
        return nullptr;
    }
    // Folds a missing, non-integer, zero or negative value into -1, so one test covers them. 256.0
    // is refused too, since JSON stores it as a float.
    auto dim = [&](const char* key) {
        auto it = tex->find(key);
        return it != tex->end() && it->is_number_integer() && it->get<int>() > 0 ? it->get<int>() : -1;
    };
    const int w = dim("width"), h = dim("height");
    if (w < 0 || h < 0) {
        Log::Error("Texture: ", file.string(), " needs a positive whole width and height");
        return nullptr;
    }
    return Texture2D::Create(NameOf(path), w, h);
}

uint32_t BigEndian(const unsigned char* p) {
    // Bytes 0, 0, 1, 0 give 256. Widening each byte before the shift keeps a high top byte from
    // overflowing a signed int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size sits in the IHDR chunk, which must come first after the 8-byte signature.
std::shared_ptr<Texture2D> FromPng(const std::filesystem::path& file, const std::string& path) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Holds the 8-byte signature, the chunk's 4-byte length and 4-byte type, then width at 16 and
    // height at 20.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A file that cannot be opened or is too short gives a smaller gcount, so it fails here as
    // well.
    const bool ok = in.gcount() == static_cast<std::streamsize>(head.size()) &&
                    std::equal(kSignature.begin(), kSignature.end(), head.begin()) && head[12] == 'I' &&
                    head[13] == 'H' && head[14] == 'D' && head[15] == 'R';
    const uint32_t w = ok ? BigEndian(&head[16]) : 0, h = ok ? BigEndian(&head[20]) : 0;
    // The upper limit keeps both values within int for the casts below.
    if (!ok || w == 0 || h == 0 || w > (1u << 30) || h > (1u << 30)) {
        Log::Error("Texture: ", file.string(), " is not a readable PNG");
        return nullptr;
    }
    return Texture2D::Create(NameOf(path), static_cast<int>(w), static_cast<int>(h));
}

} // namespace

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height) {
    auto t = std::make_shared<Texture2D>();
    t->name = std::move(name);
    // Negative sizes become 0 for direct callers; the loaders refuse them earlier.
    t->width = width > 0 ? width : 0;
    t->height = height > 0 ? height : 0;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromResources(const std::string& path) {
    // A stub wins over a PNG of the same path, and a faulty stub returns null without trying the
    // PNG.
    if (auto stub = Resources::FindFile(path, {".json"})) return FromStub(*stub, path);
    if (auto png = Resources::FindFile(path, {".png"})) return FromPng(*png, path);
    Resources::ReportMissing("texture", path);
    return nullptr;
}

} // namespace eng
