#pragma once
#include <cstdint>
#include <string>

namespace eng {

class GameObject;
class Transform;

// Base of everything that can be destroyed. Every live object holds a slot in a table of
// generations, so handles (Ref<T>) can tell a live object from a destroyed one.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // True from the Destroy call until the object is gone at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // True while its destroy callbacks run.
    bool dying() const { return dying_; }

    // Destruction is deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.f);
    // Runs the destroy callbacks and frees the object now; for content errors and tear-down.
    static void DestroyImmediate(Object* obj);
    // Keeps a root object (or the root of the given object) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Looks up a live object by slot and generation; null when it is gone.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    friend class Engine;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyPending_ = false;
    bool dying_ = false; // destroy callbacks running
};

} // namespace eng
