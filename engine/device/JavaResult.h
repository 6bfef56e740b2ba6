#pragma once
#include "engine/core/Log.h"
#include "engine/device/JavaValue.h"

#include <string>
#include <string_view>
#include <utility>

namespace eng {

// The outcome of a call across the Java bridge: a value, or the reason it failed (no such
// class, method or field, arguments of the wrong types, a result of the wrong type, or an
// exception raised by the peer). A failed result reads as the default value; it never throws.
template <class T> class JavaResult {
public:
    static JavaResult Ok(T value) {
        JavaResult r;
        r.ok_ = true;
        r.value_ = std::move(value);
        return r;
    }
    static JavaResult Fail(std::string error) {
        JavaResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const { return value_; }
    const T& operator*() const { return value_; }
    T value_or(T fallback) const { return ok_ ? value_ : std::move(fallback); }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    T value_{};
    std::string error_;
};

template <> class JavaResult<void> {
public:
    static JavaResult Ok() {
        JavaResult r;
        r.ok_ = true;
        return r;
    }
    static JavaResult Fail(std::string error) {
        JavaResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

// Narrows a raw result to what the caller asked for; a result of another type fails and is
// logged under `what` (e.g. "com.x.Y.getCount").
template <class T> JavaResult<T> JavaResultAs(JavaResult<JavaValue> raw, std::string_view what) {
    if constexpr (std::is_void_v<T>) {
        if (!raw) return JavaResult<void>::Fail(raw.error());
        return JavaResult<void>::Ok();
    } else {
        if (!raw) return JavaResult<T>::Fail(raw.error());
        if (std::optional<T> v = raw.value().template As<T>()) return JavaResult<T>::Ok(std::move(*v));
        std::string error = Log::Join(what, ": gave ", JavaValue::TypeName(raw.value().type()), " where ",
                                      JavaValue::TypeNameOf<T>(), " was expected");
        Log::Warning("Java call failed: ", error);
        return JavaResult<T>::Fail(std::move(error));
    }
}

} // namespace eng
