/*
 * Defines how a value of each field type is read from JSON and how it is copied between trees. The
 * field's type selects a FieldIO specialisation at compile time; other types reach the primary
 * template, which walks their registered fields and calls the loader of each. Numbers pass through
 * the helpers in detail, which hold the range checks, and faults leave through ctx.Fail, which
 * does not return. References are not filled in at once: Load queues them in the context, so the
 * value must stay at its address until they are resolved.
 */
#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/CopyContext.h"
#include "engine/content/FieldIOFwd.h"
#include "engine/content/LoadContext.h"
#include "engine/core/EnumTable.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class GameObject;
class Component;
const TypeInfo* FindStructInfo(std::type_index type);

// How one kind of field is read from content and copied between trees. The primary template
// serves plain structs that registered their own fields.
template <class V, class Enable> struct FieldIO {
    // Fields the JSON leaves out keep the value they have in v, so defaults set by the struct
    // survive.
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx) {
        const TypeInfo* info = FindStructInfo(typeid(V));
        if (!info) ctx.Fail("the field's type has no registered fields");
        if (!j.is_object()) ctx.Fail("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldScope scope(ctx, it.key());
            const FieldInfo* f = info->FindField(it.key());
            if (!f) ctx.Fail("unknown field of " + info->name);
            f->load(&v, it.value(), ctx);
        }
    }
    static void Copy(const V& src, V& dst, CopyContext& ctx) {
        // Goes field by field so that references inside the struct are remapped; assigning the
        // whole struct would leave them pointing into the original tree.
        if (const TypeInfo* info = FindStructInfo(typeid(V)))
            info->CopyFields(&src, &dst, ctx);
        else
            dst = src;
    }
};

namespace detail {
// Booleans count as 1 and 0, so true and false are accepted wherever a number is.
inline double Number(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number()) return j.get<double>();
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    ctx.Fail("expected a number");
}
// A whole number that fits I: finite, integral and within I's range.
template <class I> I Whole(const nlohmann::json& j, LoadContext& ctx) {
    const double d = Number(j, ctx);
    // Infinity and NaN skip this test and are caught by the range test below, which gives the
    // fitting message.
    if (std::isfinite(d) && d != std::trunc(d)) ctx.Fail("expected a whole number");
    // Both bounds are powers of two, so they are exact as doubles.
    const double lo = static_cast<double>(std::numeric_limits<I>::min());
    // The digits leave out the sign bit: for int8_t they are 7, so the bound is 128, and 127
    // passes while 128 fails. The bound is exclusive because the largest 64-bit value has no exact
    // double and would round up.
    const double hiExclusive = std::ldexp(1.0, std::numeric_limits<I>::digits);
    if (!std::isfinite(d) || d < lo || d >= hiExclusive)
        ctx.Fail("number out of range (" + std::to_string(std::numeric_limits<I>::min()) + " to " +
                 std::to_string(std::numeric_limits<I>::max()) + ")");
    return static_cast<I>(d);
}
// Checked while still a double, since converting a value beyond the range of float is undefined.
// For example 1e39 is refused, as float ends near 3.4e38.
inline float Float(const nlohmann::json& j, LoadContext& ctx) {
    const double d = Number(j, ctx);
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) ctx.Fail("number out of range");
    return static_cast<float>(d);
}
// The result has between minN and maxN entries, so callers may index up to minN unchecked and use
// the size to tell which form was given.
inline std::vector<float> Floats(const nlohmann::json& j, LoadContext& ctx, size_t minN, size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN)
        ctx.Fail("expected an array of " + std::to_string(minN) +
                 (minN == maxN ? std::string() : " to " + std::to_string(maxN)) + " numbers");
    std::vector<float> out;
    for (auto& e : j)
        out.push_back(Float(e, ctx));
    return out;
}
// Dependent on G so GameObject need only be complete where a field is registered.
template <class T, class G> T* Pick(G* go) {
    // A GameObject is not a component of itself, so it is returned directly. For other types the
    // result is null when the object has no such component.
    if constexpr (std::is_same_v<T, GameObject>)
        return go;
    else
        return go->template GetComponent<T>();
}
} // namespace detail

template <class V> struct FieldIO<V, std::enable_if_t<std::is_arithmetic_v<V>>> {
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx) {
        // Must come before the integral case, because bool is an integral type too. Here a nonzero
        // number such as 2 means true, whereas Whole<bool> would refuse it as out of range.
        if constexpr (std::is_same_v<V, bool>)
            v = detail::Number(j, ctx) != 0;
        else if constexpr (std::is_integral_v<V>)
            v = detail::Whole<V>(j, ctx);
        else if constexpr (std::is_same_v<V, float>)
            v = detail::Float(j, ctx);
        else
            v = static_cast<V>(detail::Number(j, ctx));
    }
    static void Copy(const V& s, V& d, CopyContext&) { d = s; }
};

template <> struct FieldIO<std::string> {
    static void Load(std::string& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        v = j.get<std::string>();
    }
    static void Copy(const std::string& s, std::string& d, CopyContext&) { d = s; }
};

// Content may give a name or a number. A name must be in the enum's table; a number has only to be
// whole and fit the underlying type.
template <class E> struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(E& v, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_string()) {
            auto n = EnumTable<E>::Parse(j.get<std::string>());
            if (!n) ctx.Fail("unknown name \"" + j.get<std::string>() + "\"");
            v = static_cast<E>(*n);
            return;
        }
        v = static_cast<E>(detail::Whole<std::underlying_type_t<E>>(j, ctx));
    }
    static void Copy(const E& s, E& d, CopyContext&) { d = s; }
};

template <> struct FieldIO<Vector2> {
    static void Load(Vector2& v, const nlohmann::json& j, LoadContext& ctx) {
        auto f = detail::Floats(j, ctx, 2, 2);
        v = Vector2(f[0], f[1]);
    }
    static void Copy(const Vector2& s, Vector2& d, CopyContext&) { d = s; }
};

template <> struct FieldIO<Vector3> {
    static void Load(Vector3& v, const nlohmann::json& j, LoadContext& ctx) {
        auto f = detail::Floats(j, ctx, 3, 3);
        v = Vector3(f[0], f[1], f[2]);
    }
    static void Copy(const Vector3& s, Vector3& d, CopyContext&) { d = s; }
};

template <> struct FieldIO<Vector4> {
    static void Load(Vector4& v, const nlohmann::json& j, LoadContext& ctx) {
        auto f = detail::Floats(j, ctx, 4, 4);
        v = Vector4(f[0], f[1], f[2], f[3]);
    }
    static void Copy(const Vector4& s, Vector4& d, CopyContext&) { d = s; }
};

// Euler degrees [x, y, z] or the four components [x, y, z, w].
template <> struct FieldIO<Quaternion> {
    static void Load(Quaternion& v, const nlohmann::json& j, LoadContext& ctx) {
        auto f = detail::Floats(j, ctx, 3, 4);
        v = f.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]);
    }
    static void Copy(const Quaternion& s, Quaternion& d, CopyContext&) { d = s; }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldIO<Color> {
    static void Load(Color& v, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const Color& s, Color& d, CopyContext&) { d = s; }
};

// [[time, value], [time, value, inTangent, outTangent], ...] or {"keys": [...], "pre": mode, "post": mode}.
template <> struct FieldIO<AnimationCurve> {
    static void Load(AnimationCurve& v, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const AnimationCurve& s, AnimationCurve& d, CopyContext&) { d = s; }
};

// A layer mask: a number or a list of layer names.
template <> struct FieldIO<LayerMask> {
    static void Load(LayerMask& v, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const LayerMask& s, LayerMask& d, CopyContext&) { d = s; }
};

// {"ref": "path/in/tree"} or "path/in/tree", or null.
template <class T> struct FieldIO<Ref<T>> {
    static void Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        // Cleared before anything else, so a null in the content removes a reference that the
        // template had set.
        v.reset();
        if (j.is_null()) return;
        std::string path;
        if (j.is_string())
            path = j.get<std::string>();
        else if (j.is_object() && j.contains("ref") && j["ref"].is_string())
            path = j["ref"].get<std::string>();
        else
            ctx.Fail("expected a reference {\"ref\": \"path\"}");
        // The lambda holds the address of v, so the object or list that contains v must not move
        // or be destroyed before the context resolves its references. Returning false tells the
        // context that the object was found but has no T.
        ctx.DeferRef(path, [&v](GameObject* go) {
            T* p = detail::Pick<T>(go);
            v = Ref<T>(p);
            return p != nullptr;
        });
    }
    // Works only when the whole tree has been mapped beforehand, as Clone does; an object missing
    // from the map is taken as lying outside the tree.
    static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& ctx) { d = Ref<T>(ctx.Remap(s.get())); }
};

template <class T> struct FieldIO<AssetRef<T>> {
    static void Load(AssetRef<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v = AssetRef<T>();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset path");
        // Only the path is stored. Nothing is loaded here, so a path without an asset does not
        // fail the content load.
        v = AssetRef<T>(j.get<std::string>());
    }
    // The copy shares an asset that is already loaded instead of loading it again.
    static void Copy(const AssetRef<T>& s, AssetRef<T>& d, CopyContext&) { d = s; }
};

template <class V> struct FieldIO<std::vector<V>> {
    static void Load(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        // Sized first: deferred references keep pointers into the elements.
        v.clear();
        // After the clear, each element is new and default, so a list in an override replaces the
        // earlier list completely and does not merge with its elements.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, std::to_string(i));
            FieldIO<V>::Load(v[i], j[i], ctx);
        }
    }
    static void Copy(const std::vector<V>& s, std::vector<V>& d, CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        // Elements are copied one at a time through FieldIO so that references in them are
        // remapped, also when they sit inside structs or nested lists.
        for (size_t i = 0; i < s.size(); ++i)
            FieldIO<V>::Copy(s[i], d[i], ctx);
    }
};

} // namespace eng
