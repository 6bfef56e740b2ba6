/*
 * Keeps colors, floats, vectors and texture slots in separate maps by property name, and reads
 * them from JSON. Getters return a default for an absent name and add nothing, while the texture
 * setters create the slot they touch. Read takes either a path, and copies the material that
 * Resources loads for it, or an object, which it builds aside and moves into the target once all
 * of it has loaded. LoadFromResources runs Read on a whole file and turns its ContentError into a
 * log line and a null result.
 */
#include "engine/render/Material.h"

#include "engine/content/ContentError.h"
#include "engine/content/FieldIO.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace eng {

Material::Material() {
    // Set from the start, so HasProperty(kColor) holds for a material that was never given a
    // color.
    colors_[kColor] = Color::white();
}

Material::Material(std::string n) : Material() {
    name = std::move(n);
}

void Material::SetColor(std::string_view property, const Color& c) {
    colors_[std::string(property)] = c;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::white();
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.f;
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    vectors_[std::string(property)] = value;
}

Vector4 Material::GetVector(std::string_view property) const {
    auto it = vectors_.find(property);
    return it != vectors_.end() ? it->second : Vector4::zero();
}

bool Material::HasProperty(std::string_view property) const {
    // A texture slot counts even when only its offset or scale was set, since Slot creates it
    // either way. One name may also stand in several maps at once, as the setters do not look at
    // each other's.
    return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
           textures_.contains(property);
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures_.find(property);
    // The string is built only for a new slot; the lookup itself works on the view.
    if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? &it->second : nullptr;
}

void Material::SetTexture(std::string_view property, AssetRef<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

Texture* Material::GetTexture(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->texture.get() : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->offset : Vector2::zero();
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Slot(property).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    // A missing slot gives the scale that changes nothing, one, just as a missing offset is zero.
    return s ? s->scale : Vector2::one();
}

namespace {

const nlohmann::json& Table(const nlohmann::json& j, LoadContext& ctx) {
    // Hands back the very object it was given, which is why the loops in Read may take begin()
    // from the result and end() from v.
    if (!j.is_object()) ctx.Fail("expected an object of properties by name");
    return j;
}

std::string TexturePath(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a texture path");
    return j.get<std::string>();
}

} // namespace

void Material::Read(Material& m, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        auto shared = Resources::Load<Material>(j.get<std::string>());
        // Fail has to throw here, as the next line dereferences the pointer.
        if (!shared) ctx.Fail("no material \"" + j.get<std::string>() + "\"");
        // A copy, so a color or float set on m later does not reach the material that Resources
        // returned.
        m = *shared;
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a material object or a material path");
    // Fields gather in a fresh material, so a failure part way leaves m untouched, and a key the
    // object leaves out gets its default rather than m's old value.
    Material out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        FieldScope scope(ctx, it.key());
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name") {
            FieldIO<std::string>::Load(out.name, v, ctx);
        } else if (key == "shader") {
            FieldIO<std::string>::Load(out.shader, v, ctx);
        } else if (key == "color") {
            // Shorthand for the kColor entry of "colors". nlohmann::json walks an object in key
            // order, so "color" is read first and an entry of the same name in "colors" wins.
            FieldIO<Color>::Load(out.colors_[kColor], v, ctx);
        } else if (key == "colors") {
            for (auto c = Table(v, ctx).begin(); c != v.end(); ++c) {
                FieldScope inner(ctx, c.key());
                FieldIO<Color>::Load(out.colors_[c.key()], c.value(), ctx);
            }
        } else if (key == "floats") {
            for (auto f = Table(v, ctx).begin(); f != v.end(); ++f) {
                FieldScope inner(ctx, f.key());
                FieldIO<float>::Load(out.floats_[f.key()], f.value(), ctx);
            }
        } else if (key == "vectors") {
            for (auto f = Table(v, ctx).begin(); f != v.end(); ++f) {
                FieldScope inner(ctx, f.key());
                FieldIO<Vector4>::Load(out.vectors_[f.key()], f.value(), ctx);
            }
        } else if (key == "texture") {
            // The three shorthand keys each fill one part of the same slot, so any of them may be
            // absent.
            out.Slot(kMainTex).texture = AssetRef<Texture>(TexturePath(v, ctx));
        } else if (key == "textureOffset") {
            FieldIO<Vector2>::Load(out.Slot(kMainTex).offset, v, ctx);
        } else if (key == "textureScale") {
            FieldIO<Vector2>::Load(out.Slot(kMainTex).scale, v, ctx);
        } else if (key == "textures") {
            for (auto t = Table(v, ctx).begin(); t != v.end(); ++t) {
                FieldScope inner(ctx, t.key());
                // A reference to the stored slot, so an entry for kMainTex adds to what the
                // shorthand keys, which sort before "textures", have filled in. With
                // "textureOffset" given and only a "scale" in the entry, both end up in the slot.
                TextureSlot& slot = out.Slot(t.key());
                if (t.value().is_string()) {
                    slot.texture = AssetRef<Texture>(t.value().get<std::string>());
                    // A bare path sets the texture alone and leaves the offset and scale as they
                    // are.
                    continue;
                }
                if (!t.value().is_object()) ctx.Fail("expected a texture path or {\"texture\", \"offset\", \"scale\"}");
                for (auto s = t.value().begin(); s != t.value().end(); ++s) {
                    FieldScope entry(ctx, s.key());
                    if (s.key() == "texture")
                        slot.texture = AssetRef<Texture>(TexturePath(s.value(), ctx));
                    else if (s.key() == "offset")
                        FieldIO<Vector2>::Load(slot.offset, s.value(), ctx);
                    else if (s.key() == "scale")
                        FieldIO<Vector2>::Load(slot.scale, s.value(), ctx);
                    else
                        ctx.Fail("unknown field of a texture slot");
                }
            }
        } else {
            // An unknown key fails the whole material, so a misspelt name is reported instead of
            // silently losing its value.
            ctx.Fail("unknown field of Material");
        }
    }
    m = std::move(out);
}

std::shared_ptr<Material> Material::LoadFromResources(const std::string& path) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        Resources::ReportMissing("material", path);
        return nullptr;
    }
    const auto read = JsonFile::Read(*file);
    if (!read) return nullptr;
    const nlohmann::json& doc = *read;
    // The order matters: contains must come before the const operator[], which requires the key to
    // exist. Asking for an object also rules out a file that merely names another material by
    // path, a form Read itself would accept.
    if (!doc.is_object() || !doc.contains("material") || !doc["material"].is_object()) {
        Log::Error("Material: ", file->string(), " is not a material file {\"material\": {...}}");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    LoadContext ctx(file->string());
    try {
        FieldScope scope(ctx, "material");
        Read(*m, doc["material"], ctx);
    } catch (const ContentError& err) {
        Log::Error("Material: ", err.what());
        return nullptr;
    }
    // A material without a name takes the last part of its path: "props/crate" gives "crate".
    if (m->name.empty()) m->name = std::filesystem::path(path).filename().string();
    return m;
}

} // namespace eng
