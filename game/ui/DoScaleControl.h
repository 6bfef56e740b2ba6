#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <vector>

// A chain of scale pulses that starts over each time the object is shown and stops when it is hidden.
class DoScaleControl : public eng::Behaviour {
public:
    struct ScaleConfig {
        eng::Vector3 endScaleV3;
        float time = 1.f;
        float delayTime = 5.f;
        bool isLoop = false;
        bool isUnscaled = false;
        eng::LoopType _looptype = eng::LoopType::Yoyo;
        eng::Ease ease = eng::Ease::OutQuad;
    };

    eng::Ref<eng::Transform> ThisTF;
    eng::Vector3 InitLocalScaleV3;
    eng::Vector3 initScaleV3 = eng::Vector3::one();
    std::vector<ScaleConfig> scaleAniConfig;
    int scaleAniStep = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetScaleAni(int index);

    static void Register(eng::TypeBuilder<DoScaleControl>& t);

private:
    // The end of a pulse: on to the next one, if any.
    void NextScaleAni();
};
