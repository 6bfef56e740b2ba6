#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

// Slides its object from where it woke by a local move, looping if asked, with runs and stops in turn.
class DoMove : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> ThisTF;
    eng::Vector3 InitLocalPositionV3;
    eng::Vector3 addLocalMoveV3;
    float time = 1.f;
    bool isLoop = false;
    bool isUnscaled = false;
    eng::LoopType _looptype = eng::LoopType::Yoyo;
    // A stop of this length after every stilltime of running, when both are set.
    float loopdelaytime = 0.f;
    float stilltime = 0.f;
    eng::TweenHandle tweener;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(eng::TypeBuilder<DoMove>& t);

private:
    eng::Routine StopCycle();
};
