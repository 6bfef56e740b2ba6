#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of listeners a widget calls (a button's click, a toggle's change). Listeners are
// code-only: content does not name them and copies of an object do not carry them.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners_.emplace_back(next_, std::move(fn));
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls the listeners present when the call starts, skipping any removed on the way.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot) {
            if (!fn || !Has(id)) continue;
            fn(args...);
        }
    }

private:
    bool Has(int id) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    }
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

} // namespace eng
