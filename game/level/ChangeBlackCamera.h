#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// A timed on/off sequence of the level camera's skill-camera object; after its last step it stays, switches
// itself off or goes back to its pool.
class ChangeBlackCamera : public eng::Behaviour {
public:
    struct Step {
        // Seconds after the previous step, or after enabling for the first.
        float delayTime = 0.f;
        bool isShow = false;
        static void Register(eng::TypeBuilder<Step>& t);
    };
    enum class DestroyType { Null = 0, Hide = 1, RecycleOrDestroy = 2 };

    std::vector<Step> steps;
    int curStepI = 0;
    // Engine time at which the next step is due.
    float curDelayTime = 0.f;
    DestroyType destroyType = DestroyType::Hide;

    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<ChangeBlackCamera>& t);
};
