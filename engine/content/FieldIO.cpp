/*
 * Reads colours, curves and layer masks from JSON, and finds the registered fields for the generic
 * struct reader. Each reader accepts two forms and tells them apart by the JSON type. Anything
 * else goes to LoadContext::Fail, which does not return, so the code after a check can rely on it.
 */
#include "engine/content/FieldIO.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

// Null means there are no fields to walk: FieldIO then refuses to load the type and copies it by
// plain assignment.
const TypeInfo* FindStructInfo(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Find(type);
    return info && info->isStruct && !info->fields.empty() ? info : nullptr;
}

namespace {
// Gives -1 for other characters, since 0 is a valid digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

WrapMode ReadWrap(const nlohmann::json& j, LoadContext& ctx) {
    if (j == "Clamp") return WrapMode::Clamp;
    if (j == "Loop") return WrapMode::Loop;
    if (j == "PingPong") return WrapMode::PingPong;
    ctx.Fail("expected Clamp, Loop or PingPong");
}
} // namespace

void FieldIO<Color>::Load(Color& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail("expected #RRGGBB or #RRGGBBAA");
        float c[4] = {1, 1, 1, 1};
        // Each step reads two digits after the "#": "#FF8000" gives 255, 128 and 0, so 1, about
        // 0.502 and 0. Alpha keeps its 1 unless nine characters are given.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
            if (hi < 0 || lo < 0) ctx.Fail("bad hexadecimal digit in a colour");
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        v = Color(c[0], c[1], c[2], c[3]);
        return;
    }
    auto f = detail::Floats(j, ctx, 3, 4);
    v = Color(f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.f);
}

void FieldIO<AnimationCurve>::Load(AnimationCurve& v, const nlohmann::json& j, LoadContext& ctx) {
    const nlohmann::json* keys = &j;
    // Starts afresh, so no keys or wrap modes of an earlier value remain.
    v = AnimationCurve();
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldScope s(ctx, it.key());
            if (it.key() == "pre")
                v.preWrapMode = ReadWrap(it.value(), ctx);
            else if (it.key() == "post")
                v.postWrapMode = ReadWrap(it.value(), ctx);
            else if (it.key() != "keys")
                ctx.Fail("unknown key of a curve");
        }
        if (!j.contains("keys")) ctx.Fail("a curve needs \"keys\"");
        keys = &j["keys"];
    }
    if (!keys->is_array()) ctx.Fail("expected a list of keys");
    for (size_t i = 0; i < keys->size(); ++i) {
        FieldScope s(ctx, std::to_string(i));
        auto f = detail::Floats((*keys)[i], ctx, 2, 4);
        // Floats lets two to four numbers through; three would give one tangent without the other.
        // With two, both tangents are 0.
        if (f.size() == 3) ctx.Fail("a key is [time, value] or [time, value, in, out]");
        v.keys.push_back(Keyframe(f[0], f[1], f.size() == 4 ? f[2] : 0.f, f.size() == 4 ? f[3] : 0.f));
    }
    // Content may list the keys in any order.
    v.SortKeys();
}

void FieldIO<LayerMask>::Load(LayerMask& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
        v.value = j.get<int>();
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a mask number or a list of layer names");
    // Each layer sets one bit: layers 0 and 5 give 1 + 32 = 33, and an empty list gives 0.
    v.value = 0;
    for (auto& n : j) {
        if (!n.is_string()) ctx.Fail("expected a layer name");
        const int l = LayerMask::NameToLayer(n.get<std::string>());
        if (l < 0) ctx.Fail("unknown layer \"" + n.get<std::string>() + "\"");
        v.value |= 1 << l;
    }
}

} // namespace eng
