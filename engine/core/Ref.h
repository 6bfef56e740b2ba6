#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

// A generational handle: reads null once its object is destroyed. Hold one wherever the
// target may go away before the holder does.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) { Set(obj); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>> Ref(const Ref<U>& other) { Set(other.get()); }

    T* get() const {
        // The pointer is kept beside the handle and trusted only while the generation matches.
        return slot_ != 0 && Object::Resolve(slot_, generation_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

    // A checked downcast of another handle.
    template <class U> static Ref Cast(const Ref<U>& other) { return Ref(dynamic_cast<T*>(other.get())); }

private:
    void Set(T* obj) {
        if (!obj) return;
        const Object* o = obj;
        slot_ = o->slot();
        generation_ = o->generation();
        ptr_ = obj;
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    T* ptr_ = nullptr; // valid only while the slot's generation matches
};

// A callable for callbacks that may outlive their target: while obj lives, a call runs obj's member with the
// bound arguments followed by the call's own; once obj is destroyed it does nothing. The bound values are kept
// by the callable.
template <class T, class M, class... Bound> auto BindLive(T* obj, M member, Bound&&... bound) {
    return [ref = Ref<T>(obj), member, ... bound = std::forward<Bound>(bound)](auto&&... args) {
        if (T* target = ref.get()) (target->*member)(bound..., std::forward<decltype(args)>(args)...);
    };
}

// The same for an object shared by owners elsewhere, held weakly.
template <class T, class M, class... Bound> auto BindLive(std::weak_ptr<T> obj, M member, Bound&&... bound) {
    return [weak = std::move(obj), member, ... bound = std::forward<Bound>(bound)](auto&&... args) {
        if (std::shared_ptr<T> target = weak.lock())
            (target.get()->*member)(bound..., std::forward<decltype(args)>(args)...);
    };
}

} // namespace eng
