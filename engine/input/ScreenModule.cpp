#include "engine/input/ScreenModule.h"

#include <algorithm>

namespace eng {

int ScreenModule::AddListener(Listener fn) {
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
}

void ScreenModule::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ScreenModule::Resize(int w, int h) {
    if (w == width && h == height) return;
    width = w;
    height = h;
    // A listener may add or remove listeners; call those present now and still registered.
    auto snapshot = listeners_;
    // No structured binding here: clang 14 cannot capture one in a lambda.
    for (auto& entry : snapshot) {
        const int id = entry.first;
        const bool live =
            std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (live && entry.second) entry.second(width, height);
    }
}

} // namespace eng
