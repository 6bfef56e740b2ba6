#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng {

class JavaObject;

using JavaObjectPtr = std::shared_ptr<JavaObject>;

enum class JavaType { Null, Int, Long, Float, Double, Bool, String, Object };

// One value crossing the Java bridge: an argument, a result or a field. Null stands for a
// Java null (a null string or object) and for the result of a void method.
class JavaValue {
public:
    using Storage =
        std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string, JavaObjectPtr>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(int v) : v_(static_cast<std::int32_t>(v)) {}
    JavaValue(long v) : v_(static_cast<std::int64_t>(v)) {}
    JavaValue(long long v) : v_(static_cast<std::int64_t>(v)) {}
    JavaValue(float v) : v_(v) {}
    JavaValue(double v) : v_(v) {}
    JavaValue(bool v) : v_(v) {}
    JavaValue(std::string v) : v_(std::move(v)) {}
    JavaValue(std::string_view v) : v_(std::string(v)) {}
    JavaValue(const char* v) : v_(v ? Storage(std::string(v)) : Storage()) {}
    JavaValue(JavaObjectPtr v) : v_(v ? Storage(std::move(v)) : Storage()) {}
    // Any other pointer would silently become a bool.
    template <class P> JavaValue(P*) = delete;

    JavaType type() const { return static_cast<JavaType>(v_.index()); }
    bool isNull() const { return type() == JavaType::Null; }
    const Storage& storage() const { return v_; }

    // The value as T, with Java's widening conversions (int to long, float or double; long to
    // float or double; float to double). A null reads as an empty string or a null object.
    // Nothing when the value does not convert.
    template <class T> std::optional<T> As() const;
    // Whether As<T> gives a value, and whether it needs no conversion.
    template <class T> bool Converts() const { return As<T>().has_value(); }
    template <class T> bool IsExactly() const;

    // A short readable form for logs and test messages: 3, 4L, 1.5f, "text", null, com.x.Y#2.
    std::string ToString() const;

    friend bool operator==(const JavaValue& a, const JavaValue& b) { return a.v_ == b.v_; }
    friend std::ostream& operator<<(std::ostream& os, const JavaValue& v) { return os << v.ToString(); }

    static const char* TypeName(JavaType type);
    // The Java type name for the C++ type a peer or caller uses ("int", "string", "object", ...).
    template <class T> static const char* TypeNameOf();

private:
    Storage v_;
};

template <class T> std::optional<T> JavaValue::As() const {
    using D = std::decay_t<T>;
    const JavaType t = type();
    if constexpr (std::is_same_v<D, JavaValue>) {
        return *this;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (t == JavaType::Bool) return std::get<bool>(v_);
    } else if constexpr (std::is_same_v<D, std::int32_t>) {
        if (t == JavaType::Int) return std::get<std::int32_t>(v_);
    } else if constexpr (std::is_same_v<D, std::int64_t> || std::is_same_v<D, long long>) {
        if (t == JavaType::Int) return static_cast<D>(std::get<std::int32_t>(v_));
        if (t == JavaType::Long) return static_cast<D>(std::get<std::int64_t>(v_));
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        if (t == JavaType::Int) return static_cast<D>(std::get<std::int32_t>(v_));
        if (t == JavaType::Long) return static_cast<D>(std::get<std::int64_t>(v_));
        if (t == JavaType::Float) return static_cast<D>(std::get<float>(v_));
        if constexpr (std::is_same_v<D, double>)
            if (t == JavaType::Double) return std::get<double>(v_);
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (t == JavaType::String) return std::get<std::string>(v_);
        if (t == JavaType::Null) return std::string();
    } else if constexpr (std::is_same_v<D, JavaObjectPtr>) {
        if (t == JavaType::Object) return std::get<JavaObjectPtr>(v_);
        if (t == JavaType::Null) return JavaObjectPtr();
    } else {
        static_assert(sizeof(D) == 0, "not a Java bridge type");
    }
    return std::nullopt;
}

template <class T> bool JavaValue::IsExactly() const {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, JavaValue>)
        return true;
    else if constexpr (std::is_same_v<D, bool>)
        return type() == JavaType::Bool;
    else if constexpr (std::is_same_v<D, std::int32_t>)
        return type() == JavaType::Int;
    else if constexpr (std::is_same_v<D, std::int64_t> || std::is_same_v<D, long long>)
        return type() == JavaType::Long;
    else if constexpr (std::is_same_v<D, float>)
        return type() == JavaType::Float;
    else if constexpr (std::is_same_v<D, double>)
        return type() == JavaType::Double;
    else if constexpr (std::is_same_v<D, std::string>)
        return type() == JavaType::String;
    else
        return type() == JavaType::Object;
}

template <class T> const char* JavaValue::TypeNameOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, JavaValue>)
        return "any";
    else if constexpr (std::is_same_v<D, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<D, std::int32_t>)
        return "int";
    else if constexpr (std::is_same_v<D, std::int64_t> || std::is_same_v<D, long long>)
        return "long";
    else if constexpr (std::is_same_v<D, float>)
        return "float";
    else if constexpr (std::is_same_v<D, double>)
        return "double";
    else if constexpr (std::is_same_v<D, std::string>)
        return "string";
    else if constexpr (std::is_same_v<D, JavaObjectPtr>)
        return "object";
    else
        return "void";
}

} // namespace eng
