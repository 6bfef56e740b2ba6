#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Behaviour;

// Methods called by name after a delay in game seconds, once or repeating.
class DelayedCalls {
public:
    void Add(Behaviour& target, std::string_view method, float delay, float repeatRate = -1.f);
    // An empty method name cancels every call of the target.
    void Cancel(const Behaviour& target, std::string_view method = {});
    bool IsPending(const Behaviour& target, std::string_view method = {}) const;
    void Tick();
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Ref<Behaviour> target;
        const Behaviour* raw = nullptr;
        std::string method;
        double due = 0;
        float repeat = -1.f;
        bool dead = false;
    };
    std::vector<Call> calls_;
};

} // namespace eng
