#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Animator;
struct AnimatorStateInfo;

// Code attached to a controller state: a plain class, not a component. Each Animator makes its
// own instance per state that lists it (by the name its type registered under), so instances
// may keep per-animator data. Callbacks run from the animator's frame and may destroy or
// deactivate the object.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

    // Registers T under `name` for controllers to list; registering a name again replaces it.
    template <class T> static void Register(std::string name) {
        RegisterFactory(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static void RegisterFactory(std::string name, Factory factory);
    static bool IsRegistered(std::string_view name);
    // A new instance, or null for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

} // namespace eng
