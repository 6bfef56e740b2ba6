#pragma once
#include "engine/device/JavaObject.h"
#include "engine/device/JavaResult.h"
#include "engine/device/JavaValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class JavaPeerClass;

// A Java class looked up by name, as game code sees it:
//
//   JavaClass c = JavaClass::Find("com.x.Sdk");
//   if (!c) { editor fallback; }
//   JavaResult<std::string> v = c.CallStatic<std::string>("version");
//   c.CallStatic("init", "key", true);            // JavaResult<void>
//   JavaResult<JavaObjectPtr> o = c.New(5);
//
// A class nobody registered is invalid: Find logs it and every call on it fails.
class JavaClass {
public:
    JavaClass() = default;

    // The class registered under `name` with JavaPeerRegistry; invalid (and logged at warning
    // level) when there is none.
    static JavaClass Find(std::string_view name);

    bool valid() const { return peer_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::string& name() const { return name_; }
    const std::shared_ptr<JavaPeerClass>& peer() const { return peer_; }

    template <class T = void, class... A> JavaResult<T> CallStatic(std::string_view method, A&&... args) const {
        return JavaResultAs<T>(InvokeStatic(method, {JavaValue(std::forward<A>(args))...}), Where(method));
    }
    JavaResult<JavaValue> InvokeStatic(std::string_view method, std::vector<JavaValue> args) const;

    template <class T> JavaResult<T> GetStatic(std::string_view field) const {
        return JavaResultAs<T>(ReadStatic(field), Where(field));
    }
    JavaResult<JavaValue> ReadStatic(std::string_view field) const;
    JavaResult<void> SetStatic(std::string_view field, JavaValue value) const;

    template <class... A> JavaResult<JavaObjectPtr> New(A&&... args) const {
        return Construct({JavaValue(std::forward<A>(args))...});
    }
    JavaResult<JavaObjectPtr> Construct(std::vector<JavaValue> args) const;

private:
    JavaClass(std::string name, std::shared_ptr<JavaPeerClass> peer) : name_(std::move(name)), peer_(std::move(peer)) {}
    std::string Where(std::string_view member) const { return name_ + "." + std::string(member); }
    template <class T> JavaResult<T> Missing() const;

    std::string name_;
    std::shared_ptr<JavaPeerClass> peer_;
};

} // namespace eng
