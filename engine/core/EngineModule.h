#pragma once

namespace eng {

class Engine;

// A facility that lives as long as the engine (physics, animators, tweens, ...). Modules are
// made on first use with Engine::Module<M>() and destroyed after every object.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

} // namespace eng
