#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

// Blinks aniObj: shown for showTime, hidden for intervalTime, in game seconds that go on while paused.
class DoShowInterval : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> aniObj;
    float showTime = 0.f;
    float intervalTime = 0.f;
    bool beShow = false;
    float curShowTime = 0.f;
    float curIntervalTime = 0.f;

    void OnEnable() override;

    static void Register(eng::TypeBuilder<DoShowInterval>& t);

private:
    eng::Routine ShowRoutine();
    eng::Routine IntervalRoutine();
    void SetShown(bool show);
    static eng::Routine Delay(float seconds);
};
