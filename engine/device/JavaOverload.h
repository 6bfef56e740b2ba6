/*
 * Turns an ordinary C++ callable into a JavaOverload: a signature text, a scoring function and an
 * invoker that work on lists of JavaValue. JavaCallable deduces the result and parameter types,
 * StaticParams or SplitSelf decides which parameters belong to the Java signature, and
 * MakeOverload builds the three parts. Score the arguments first and invoke only when the result
 * is not -1, since a typed invoker unpacks them without checking their number or type.
 */
#pragma once
#include "engine/device/JavaValue.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

// One callable form of a peer's method or constructor, with the Java parameter types it takes.
// Made from a C++ callable: its parameter types are the Java signature.
struct JavaOverload {
    std::string signature; // "(int, string)", or "(...)" for a form that takes any arguments
    // -1 when the arguments do not fit; otherwise larger for a closer match.
    std::function<int(const std::vector<JavaValue>&)> score;
    // `self` is the instance for methods and constructors, null for static methods.
    std::function<JavaValue(JavaObject* self, std::vector<JavaValue>& args)> invoke;
};

namespace detail {

// A lambda or functor is described by its operator(), which must be neither overloaded nor a
// template, so a generic lambda does not compile here. The specialisations below reduce the
// member, const and noexcept forms to the plain function pointer.
template <class F> struct JavaCallable : JavaCallable<decltype(&std::decay_t<F>::operator())> {};
template <class R, class... A> struct JavaCallable<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A> struct JavaCallable<R (*)(A...) noexcept> : JavaCallable<R (*)(A...)> {};
template <class C, class R, class... A> struct JavaCallable<R (C::*)(A...)> : JavaCallable<R (*)(A...)> {};
template <class C, class R, class... A> struct JavaCallable<R (C::*)(A...) const> : JavaCallable<R (*)(A...)> {};
template <class C, class R, class... A> struct JavaCallable<R (C::*)(A...) noexcept> : JavaCallable<R (*)(A...)> {};
template <class C, class R, class... A>
struct JavaCallable<R (C::*)(A...) const noexcept> : JavaCallable<R (*)(A...)> {};

// Carries a parameter pack as a function argument, so that MakeOverload can deduce it.
template <class... P> struct JavaParams {};

// Decay drops const and the reference, so a callable may take the list by value or by reference.
template <class T> constexpr bool kIsJavaArgList = std::is_same_v<std::decay_t<T>, std::vector<JavaValue>>;

template <class R> JavaValue ToJavaValue(R&& r) {
    // A null C string becomes an empty string, because building a std::string from a null pointer
    // is undefined.
    if constexpr (std::is_same_v<std::decay_t<R>, const char*> || std::is_same_v<std::decay_t<R>, char*>)
        return JavaValue(std::string(r ? r : ""));
    else
        return JavaValue(std::forward<R>(r));
}

// Pairs args[I] with the I-th parameter type. For fn(int, std::string) the call becomes
// fn(*args[0].As<int>(), *args[1].As<std::string>()). Each As result is dereferenced unchecked, so
// score must have accepted the arguments.
template <bool Instance, class Fn, class R, class... P, std::size_t... I>
JavaValue InvokeTyped(Fn& fn, JavaObject* self, std::vector<JavaValue>& args, std::index_sequence<I...>) {
    auto call = [&]() -> decltype(auto) {
        if constexpr (Instance)
            return fn(*self, *args[I].template As<std::decay_t<P>>()...);
        else
            return fn(*args[I].template As<std::decay_t<P>>()...);
    };
    if constexpr (std::is_void_v<R>) {
        call();
        return JavaValue();
    } else {
        return ToJavaValue(call());
    }
}

template <bool Instance, class R, class Fn, class... P> JavaOverload MakeOverload(Fn fn, JavaParams<P...>) {
    JavaOverload o;
    // Shared so that the copies the dispatcher takes keep one callable and its state.
    auto shared = std::make_shared<Fn>(std::move(fn));
    // Only a callable whose sole parameter is the list takes this branch; a list beside other
    // parameters does not count.
    if constexpr (sizeof...(P) == 1 && (kIsJavaArgList<P> && ...)) {
        // Takes the argument list as it came: any number and types.
        o.signature = "(...)";
        // A typed form that fits scores at least 1, so it ranks above this catch-all.
        o.score = [](const std::vector<JavaValue>&) { return 0; };
        o.invoke = [shared](JavaObject* self, std::vector<JavaValue>& args) -> JavaValue {
            Fn& fn = *shared;
            if constexpr (Instance) {
                if constexpr (std::is_void_v<R>) {
                    fn(*self, args);
                    return JavaValue();
                } else {
                    return ToJavaValue(fn(*self, args));
                }
            } else {
                if constexpr (std::is_void_v<R>) {
                    fn(args);
                    return JavaValue();
                } else {
                    return ToJavaValue(fn(args));
                }
            }
        };
    } else {
        // The size test is false only while sig holds just the opening bracket, so commas fall
        // between names: "(", "(int", "(int, string", then the closing bracket. Without parameters
        // the result is "()".
        std::string sig = "(";
        ((sig += (sig.size() > 1 ? ", " : ""), sig += JavaValue::TypeNameOf<P>()), ...);
        o.signature = sig + ")";
        o.score = [](const std::vector<JavaValue>& args) {
            if (args.size() != sizeof...(P)) return -1;
            // One point for fitting and one more for each exact type. For (int, string), two exact
            // arguments score 3, and one exact with one merely convertible scores 2. A wrong count
            // or an argument that cannot convert gives -1.
            int score = 1;
            std::size_t i = 0;
            // Once an argument does not fit, this stays false and the remaining conversion tests
            // are skipped.
            bool fits = true;
            ((fits = fits && args[i].template Converts<std::decay_t<P>>(),
              score += fits && args[i].template IsExactly<std::decay_t<P>>() ? 1 : 0, ++i),
             ...);
            (void)i;
            return fits ? score : -1;
        };
        o.invoke = [shared](JavaObject* self, std::vector<JavaValue>& args) -> JavaValue {
            return InvokeTyped<Instance, Fn, R, P...>(*shared, self, args, std::index_sequence_for<P...>{});
        };
    }
    return o;
}

// Takes the leading JavaObject& off the parameter list, so that fn(JavaObject&, int) has the Java
// signature "(int)".
template <class R, class Args> struct SplitSelf;
template <class R, class Self, class... P> struct SplitSelf<R, std::tuple<Self, P...>> {
    static_assert(std::is_same_v<Self, JavaObject&>, "an instance method or constructor takes JavaObject& first");
    template <class Fn> static JavaOverload Make(Fn fn) {
        return MakeOverload<true, R>(std::move(fn), JavaParams<P...>{});
    }
};
template <class R> struct SplitSelf<R, std::tuple<>> {
    // Comparing R with itself makes the condition depend on the template, so it fires only when
    // this case is instantiated; a plain false could be rejected at the definition.
    static_assert(!std::is_same_v<R, R>, "an instance method or constructor takes JavaObject& first");
};

// Static forms have no self, so the whole parameter list becomes the Java signature.
template <class R, class Args> struct StaticParams;
template <class R, class... P> struct StaticParams<R, std::tuple<P...>> {
    template <class Fn> static JavaOverload Make(Fn fn) {
        return MakeOverload<false, R>(std::move(fn), JavaParams<P...>{});
    }
};

} // namespace detail

// A static method from `fn(params...)`.
template <class Fn> JavaOverload MakeStaticJavaOverload(Fn fn) {
    using C = detail::JavaCallable<Fn>;
    return detail::StaticParams<typename C::Result, typename C::Args>::Make(std::move(fn));
}

// An instance method or constructor from `fn(JavaObject& self, params...)`.
template <class Fn> JavaOverload MakeInstanceJavaOverload(Fn fn) {
    using C = detail::JavaCallable<Fn>;
    return detail::SplitSelf<typename C::Result, typename C::Args>::Make(std::move(fn));
}

} // namespace eng
