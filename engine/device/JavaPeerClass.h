#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/JavaOverload.h"
#include "engine/device/JavaResult.h"
#include "engine/device/JavaValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A simulated Java class: what the device side answers when game code calls the class by
// name. Methods are C++ callables whose parameter types are the Java signature; a name may
// carry several overloads and a call takes the closest fit:
//
//   auto c = JavaPeerRegistry::Define("com.x.Sdk");
//   c->StaticMethod("version", [] { return "2.1"; })
//       .StaticMethod("init", [](std::string key, bool debug) { ... })
//       .StaticField("LEVEL", 3)
//       .Field("count", 0)
//       .Constructor([](JavaObject& self, int start) { self.SetField("count", start); })
//       .Method("add", [](JavaObject& self, int n) { ... return total; });
//
// A callable taking `std::vector<JavaValue>&` (after the instance) accepts any arguments.
// Parameter and result types: int, int64_t, float, double, bool, std::string, JavaObjectPtr and
// JavaValue (anything). A peer reports a Java exception by throwing JavaException. Every call
// that reaches a method or constructor is recorded, in order, for tests to read.
//
// Make classes with Create (or std::make_shared): instances hold their class. Safe to call from
// any thread; callables run outside the class's lock, so they may call back into the bridge.
class JavaPeerClass : public std::enable_shared_from_this<JavaPeerClass> {
public:
    explicit JavaPeerClass(std::string name);
    static std::shared_ptr<JavaPeerClass> Create(std::string name);
    JavaPeerClass(const JavaPeerClass&) = delete;
    JavaPeerClass& operator=(const JavaPeerClass&) = delete;

    const std::string& name() const { return name_; }

    // Definition. Each returns the class for chaining.
    template <class Fn> JavaPeerClass& StaticMethod(std::string method, Fn fn) {
        return AddStatic(std::move(method), MakeStaticJavaOverload(std::move(fn)));
    }
    // fn(JavaObject& self, params...)
    template <class Fn> JavaPeerClass& Method(std::string method, Fn fn) {
        return AddMethod(std::move(method), MakeInstanceJavaOverload(std::move(fn)));
    }
    // fn(JavaObject& self, params...). A class without one has a constructor taking nothing.
    template <class Fn> JavaPeerClass& Constructor(Fn fn) {
        return AddConstructor(MakeInstanceJavaOverload(std::move(fn)));
    }
    JavaPeerClass& StaticField(std::string field, JavaValue value);
    // A static field computed when read; read-only to callers. The getter may throw JavaException.
    JavaPeerClass& StaticProperty(std::string field, std::function<JavaValue()> getter);
    // An instance field every new instance starts with.
    JavaPeerClass& Field(std::string field, JavaValue initial);

    JavaPeerClass& AddStatic(std::string method, JavaOverload overload);
    JavaPeerClass& AddMethod(std::string method, JavaOverload overload);
    JavaPeerClass& AddConstructor(JavaOverload overload);

    bool HasStaticMethod(std::string_view method) const;
    bool HasMethod(std::string_view method) const;

    // A new instance with the declared fields, without running a constructor or recording a
    // call: how a peer makes the objects it hands out.
    JavaObjectPtr Instantiate();

    // The peer's own view of its static fields, without checks (null when absent).
    JavaValue StaticValue(std::string_view field) const;
    void SetStaticValue(std::string field, JavaValue value);

    // The record of calls received, in order.
    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> CallsTo(std::string_view method) const;
    int CallCount(std::string_view method) const;
    void ClearCalls();

    // Dispatch, used by JavaClass and JavaObject. A failure is logged at warning level and
    // returned with its reason.
    JavaResult<JavaValue> InvokeStatic(std::string_view method, std::vector<JavaValue> args);
    JavaResult<JavaValue> InvokeMethod(JavaObject& self, std::string_view method, std::vector<JavaValue> args);
    JavaResult<JavaObjectPtr> Construct(std::vector<JavaValue> args);
    JavaResult<JavaValue> ReadStatic(std::string_view field) const;
    JavaResult<void> WriteStatic(std::string_view field, JavaValue value);

    // Forgets methods, fields, the record and the fields of every live instance, so that no
    // cycle of references (an instance kept in a field or a record) outlives the engine. The
    // registry does it to every class it has seen when it is cleared.
    void Release();

    // Converts `value` to the type a field holding `current` keeps; false when it cannot.
    static bool Assign(const JavaValue& current, const JavaValue& value, JavaValue& out);
    // "(int, string)" for a list of arguments.
    static std::string Describe(const std::vector<JavaValue>& args);

private:
    struct StaticSlot {
        JavaValue value;
        std::function<JavaValue()> getter;
    };
    using Overloads = std::vector<JavaOverload>;
    enum class Kind { Static, Method, Constructor };

    JavaResult<JavaValue> Dispatch(Kind kind, JavaObject* self, std::string_view method, std::vector<JavaValue>& args);
    std::string Where(std::string_view member) const { return name_ + "." + std::string(member); }

    mutable std::mutex mutex_;
    std::string name_;
    std::map<std::string, Overloads, std::less<>> statics_;
    std::map<std::string, Overloads, std::less<>> methods_;
    Overloads ctors_;
    std::map<std::string, StaticSlot, std::less<>> staticFields_;
    std::vector<std::pair<std::string, JavaValue>> fieldDefaults_;
    std::vector<std::weak_ptr<JavaObject>> instances_;
    std::vector<JavaCall> calls_;
    bool tracked_ = false;
};

} // namespace eng
