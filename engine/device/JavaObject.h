#pragma once
#include "engine/device/JavaResult.h"
#include "engine/device/JavaValue.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class JavaPeerClass;

// An instance of a Java class on the device side. Game code holds it as a JavaObjectPtr and
// calls it by method name; the peer class that made it answers.
//
//   auto r = obj->Call<int>("add", 2);   // JavaResult<int>
//   if (!r) fallback(r.error());
//   obj->Call("show");                  // JavaResult<void>
//
// Fields are typed by the value they first hold: Set converts as Java widens and refuses a
// field the object does not have. Safe to use from any thread.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    // Made by JavaPeerClass::Instantiate.
    JavaObject(std::shared_ptr<JavaPeerClass> peerClass, std::uint64_t id);
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const;
    // Unique while the program runs; the call record names instances by it.
    std::uint64_t id() const { return id_; }
    const std::shared_ptr<JavaPeerClass>& peerClass() const { return class_; }

    template <class T = void, class... A> JavaResult<T> Call(std::string_view method, A&&... args) {
        return JavaResultAs<T>(Invoke(method, {JavaValue(std::forward<A>(args))...}), Where(method));
    }
    JavaResult<JavaValue> Invoke(std::string_view method, std::vector<JavaValue> args);

    template <class T> JavaResult<T> Get(std::string_view field) const {
        return JavaResultAs<T>(Read(field), Where(field));
    }
    JavaResult<JavaValue> Read(std::string_view field) const;
    JavaResult<void> Set(std::string_view field, JavaValue value);

    // The peer's own view of the fields, without checks (null when absent).
    JavaValue FieldValue(std::string_view field) const;
    void SetField(std::string field, JavaValue value);
    bool HasField(std::string_view field) const;
    // State of the peer's own, for its C++ side. Not locked: the peer guards it if it needs to.
    std::any& native() { return native_; }

    // Drops every field and the native state (see JavaPeerClass::Release).
    void Release();

private:
    std::string Where(std::string_view member) const;

    mutable std::mutex mutex_;
    std::shared_ptr<JavaPeerClass> class_;
    std::uint64_t id_;
    std::map<std::string, JavaValue, std::less<>> fields_;
    std::any native_;
};

} // namespace eng
