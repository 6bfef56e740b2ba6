#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace LAdModule {

// A list of handlers called in the order they were added. Adding and removing replace the whole list
// under a lock, so a change from another thread is never lost; a call runs over the list as it was
// when the call began, without the lock, so a handler may add or remove handlers.
template <class... A> class ModuleEvent {
public:
    using Handler = std::function<void(A...)>;

    ModuleEvent() : list_(std::make_shared<const List>()) {}

    // Returns the id to remove it by.
    int Add(Handler fn) {
        const int id = nextId_.fetch_add(1);
        Swap([&](List& l) { l.push_back({id, fn}); });
        return id;
    }
    void Remove(int id) {
        Swap([&](List& l) { std::erase_if(l, [&](const Entry& e) { return e.id == id; }); });
    }
    void Clear() { Replace(std::make_shared<const List>()); }
    bool empty() const { return Snapshot()->empty(); }
    int count() const { return static_cast<int>(Snapshot()->size()); }

    void Invoke(A... args) const {
        std::shared_ptr<const List> snapshot = Snapshot();
        for (const Entry& e : *snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    // The old list goes outside the lock: destroying its handlers may run any code.
    void Replace(std::shared_ptr<const List> next) {
        std::shared_ptr<const List> old;
        {
            std::lock_guard lock(mutex_);
            old = std::exchange(list_, std::move(next));
        }
    }
    template <class Edit> void Swap(Edit edit) {
        std::shared_ptr<const List> old;
        {
            std::lock_guard lock(mutex_);
            auto next = std::make_shared<List>(*list_);
            edit(*next);
            old = std::exchange(list_, std::move(next));
        }
    }

    // A lock rather than std::atomic<std::shared_ptr>, whose load in our standard library is not ordered
    // before the next store (the thread sanitizer reports it as a race).
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    std::atomic<int> nextId_{1};
};

} // namespace LAdModule
