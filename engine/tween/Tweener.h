#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace eng {

// A tween of a value read and written through a getter and a setter. T is float, Vector2, Vector3 or Color.
template <class T> class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter get, Setter set, T to, float duration);

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Capture() override;
    bool CaptureFrom(bool relative) override;
    void ApplyAt(int increment, double eased) override;

private:
    Getter get_;
    Setter set_;
    T to_;
    T start_{};
    T end_{};
};

} // namespace eng
