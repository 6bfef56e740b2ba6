/*
 * Moves a value between two ends through the getter and setter. Capture or CaptureFrom fixes the
 * ends, and ApplyAt then writes points between them.
 */
#include "engine/tween/Tweener.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <utility>

namespace eng {

template <class T>
Tweener<T>::Tweener(Getter get, Setter set, T to, float duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

template <class T> void Tweener<T>::Capture() {
    start_ = get_();
    end_ = relative() ? start_ + to_ : to_;
}

// The current value becomes the end and is left at once for the start: at 10 with a relative to_
// of 3, it jumps to 13 and runs back to 10.
template <class T> bool Tweener<T>::CaptureFrom(bool relative) {
    end_ = get_();
    start_ = relative ? end_ + to_ : to_;
    set_(start_);
    return true;
}

template <class T> void Tweener<T>::ApplyAt(int increment, double progress) {
    const float eased = static_cast<float>(progress);
    T a = start_, b = end_;
    if (increment != 0) {
        // Each increment shifts both ends by the full distance: from 2 to 5, increment 2 runs from
        // 8 to 11.
        const T step = end_ - start_;
        a = start_ + step * static_cast<float>(increment);
        b = start_ + step * static_cast<float>(increment + 1);
    }
    // The ends are written as they are, so a finished tween sits exactly on its value.
    if (eased == 0.f)
        set_(a);
    else if (eased == 1.f)
        set_(b);
    else
        set_(a + (b - a) * eased);
}

template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

} // namespace eng
