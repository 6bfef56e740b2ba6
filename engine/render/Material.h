#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/FieldIOFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class CopyContext;
class LoadContext;

// Shader properties by name: colours, floats, vectors and textures with their offset and
// scale. A plain value: each renderer owns copies of its materials.
//
// In content a material is an object
//   {"name": "Red", "shader": "Sprites/Default", "color": [1, 0, 0], "colors": {"_EmissionColor": [...]},
//    "floats": {"_Glossiness": 0.5}, "vectors": {"_Wind": [x, y, z, w]}, "texture": "Textures/Bricks",
//    "textureOffset": [0, 0], "textureScale": [1, 1],
//    "textures": {"_BumpMap": "Textures/Bump" | {"texture": "...", "offset": [...], "scale": [...]}}}
// or the resource path of a material asset, assets/Resources/<path>.json {"material": {...}}.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    // Starts with a white "_Color", like the default shader.
    Material();
    explicit Material(std::string name);

    std::string name;
    std::string shader;

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }
    void SetColor(std::string_view property, const Color& c);
    // White when the material has no such colour.
    Color GetColor(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    // 0 when the material has no such float.
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;

    // True for any colour, float, vector or texture slot of that name.
    bool HasProperty(std::string_view property) const;

    void SetTexture(std::string_view property, AssetRef<Texture> texture);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
        SetTexture(property, AssetRef<Texture>(std::move(texture)));
    }
    // Null when the slot is empty or its texture does not load.
    Texture* GetTexture(std::string_view property) const;
    Texture* mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(AssetRef<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    // (1, 1) for a slot never scaled.
    Vector2 GetTextureScale(std::string_view property) const;
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTex, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTex, scale); }

    // Reads the content form above; faults throw through ctx.Fail.
    static void Read(Material& m, const nlohmann::json& j, LoadContext& ctx);
    // The loader behind Resources::Load<Material>; null with a logged error.
    static std::shared_ptr<Material> LoadFromResources(const std::string& path);

private:
    struct TextureSlot {
        AssetRef<Texture> texture;
        Vector2 offset;
        Vector2 scale = Vector2::one();
    };
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

template <> struct FieldIO<Material> {
    static void Load(Material& v, const nlohmann::json& j, LoadContext& ctx) { Material::Read(v, j, ctx); }
    static void Copy(const Material& s, Material& d, CopyContext&) { d = s; }
};

} // namespace eng
