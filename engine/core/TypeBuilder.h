/*
 * Turns member pointers into type-erased loaders, copiers and calls stored in a TypeInfo, so that
 * a type's members can be reached by name. Register asks Begin whether the type still lacks a
 * registered name, and only then lets a TypeBuilder fill the entry through chained calls. The
 * stored lambdas take an untyped or base-class target and cast it back to T without a check, so an
 * entry must be used with objects of its own type. Call arguments arrive as a Value and go through
 * ValueTo.
 */
#pragma once
#include "engine/content/FieldIO.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <type_traits>

namespace eng {

class Component;
class Object;

namespace detail {
// Converts without reporting errors: a Value that does not fit becomes an empty string, zero or
// null.
template <class A> A ValueTo(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        // Numbers become text, 3 as "3" and 1.5 as "1.500000"; a bool is not converted and gives
        // an empty string.
        if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
        if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
        return {};
    } else if constexpr (std::is_arithmetic_v<D>) {
        // The cast truncates, so 2.9 passed to an int parameter arrives as 2. Text is not parsed
        // and ends as zero.
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<D>(*b);
        return D{};
    } else if constexpr (std::is_pointer_v<D>) {
        // Gives null when the object is not of the wanted class.
        if (auto* o = std::get_if<Object*>(&v)) return dynamic_cast<D>(*o);
        return nullptr;
    } else {
        // A parameter of another kind gets its default value, whatever was passed.
        return D{};
    }
}
} // namespace detail

// Fills one type's entry: fields, methods callable by name, base type and execution order.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The two lambdas keep just the member pointer and are given the object on each call. C may be
    // a base of T, so a type can list inherited members in its own entry.
    template <class V, class C> TypeBuilder& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "field of another type");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
                                             FieldIO<V>::Load(static_cast<C&>(*Self(o)).*member, j, ctx);
                                         },
                                         [member](const void* s, void* d, CopyContext& ctx) {
                                             FieldIO<V>::Copy(static_cast<const C&>(*Self(s)).*member,
                                                              static_cast<C&>(*Self(d)).*member, ctx);
                                         }});
        return *this;
    }

    // A method with no argument or one argument, called by name; a method returning a
    // routine is started on the target.
    template <class R, class C> TypeBuilder& method(std::string name, R (C::*fn)()) {
        // The lambda is stored in MethodInfo::call, where target is a Behaviour&, so T must derive
        // from Behaviour. The ignored Value lets both arities share one signature.
        return Add(std::move(name), 0, [fn](auto& target, const Value&) {
            T& self = static_cast<T&>(target);
            if constexpr (std::is_void_v<R>)
                (self.*fn)();
            else
                Finish(self, (self.*fn)());
        });
    }
    template <class R, class C, class A> TypeBuilder& method(std::string name, R (C::*fn)(A)) {
        return Add(std::move(name), 1, [fn](auto& target, const Value& arg) {
            T& self = static_cast<T&>(target);
            if constexpr (std::is_void_v<R>)
                (self.*fn)(detail::ValueTo<A>(arg));
            else
                Finish(self, (self.*fn)(detail::ValueTo<A>(arg)));
        });
    }

    template <class B> TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>, "base of another type");
        // Of makes the base's entry if there is none yet, and a later registration fills that same
        // entry, so base and derived types can be registered in either order.
        info_.base = &TypeRegistry::Of<B>();
        return *this;
    }

    TypeBuilder& order(int o) {
        info_.order = o;
        return *this;
    }

private:
    template <class Fn> TypeBuilder& Add(std::string name, int arity, Fn fn) {
        MethodInfo m;
        m.name = std::move(name);
        m.arity = arity;
        m.call = std::move(fn);
        info_.methods.push_back(std::move(m));
        return *this;
    }
    template <class R> static void Finish(T& self, R&& result) {
        // A Routine is started on the target; a result of another type is dropped.
        if constexpr (std::is_same_v<std::decay_t<R>, Routine>) self.StartRoutine(std::move(result));
    }

    static T* Self(void* p) {
        // A component arrives as a Component* turned into void*, so the way back must go through
        // Component first: with several bases, T can start at a different address.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(p));
        else
            return static_cast<T*>(p);
    }
    static const T* Self(const void* p) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const T*>(static_cast<const Component*>(p));
        else
            return static_cast<const T*>(p);
    }

    TypeInfo& info_;
};

// The registration templates need the builder, so they live here rather than in TypeRegistry.h.

template <class T> bool TypeRegistry::Begin(std::string& name, TypeInfo*& info) {
    bool fresh = false;
    info = &Entry(typeid(T), fresh);
    // Stops a repeated registration from adding the same fields and methods a second time.
    if (!fresh) return false;
    // Must run before Name: Of sets the factory, the struct flag and the update lists only while
    // the entry has no name.
    Of<T>();
    Name(*info, std::move(name));
    return true;
}

template <class T> void TypeRegistry::Register(std::string name) {
    TypeInfo* info = nullptr;
    if (!Begin<T>(name, info)) return;
    // A Register inherited from a base and taking the base's own builder does not match here; T
    // then gets its name and factory but no members.
    if constexpr (requires(TypeBuilder<T> & b) { T::Register(b); }) {
        TypeBuilder<T> b(*info);
        T::Register(b);
    }
}

template <class T, class Fn> void TypeRegistry::Register(std::string name, Fn&& build) {
    TypeInfo* info = nullptr;
    // A repeated call returns before build runs. T::Register is not called in this form.
    if (!Begin<T>(name, info)) return;
    TypeBuilder<T> b(*info);
    build(b);
}

} // namespace eng
