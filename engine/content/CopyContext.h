#pragma once
#include <unordered_map>

namespace eng {

class Object;

// Maps the objects of a tree being copied to their copies, so references inside the tree
// point into the copy and references outside it stay as they were.
class CopyContext {
public:
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T> T* Remap(T* p) const {
        if (!p) return nullptr;
        auto it = map_.find(static_cast<const Object*>(p));
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

} // namespace eng
