#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace LAdModule {

// A list of handlers called in the order they were added. Adding and removing swap the whole list
// atomically (compare and exchange), so a change from another thread is never lost; a call runs
// over the list as it was when the call began.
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
    void Clear() { list_.store(std::make_shared<const List>()); }
    bool empty() const { return list_.load()->empty(); }
    int count() const { return static_cast<int>(list_.load()->size()); }

    void Invoke(A... args) const {
        std::shared_ptr<const List> snapshot = list_.load();
        for (const Entry& e : *snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    using List = std::vector<Entry>;

    template <class Edit> void Swap(Edit edit) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            edit(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<int> nextId_{1};
};

} // namespace LAdModule
