#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

// One effect of the sequence: a template spawned at a point (plus an offset) with its sound, at a time of the
// watched state.
struct AnimaPointEffect {
    eng::PrefabRef effectObj;
    eng::Ref<eng::Transform> effectPos;
    eng::Vector3 disPos;
    eng::AssetRef<eng::AudioClip> effectAudioClip;
    float time = 0.f;
};

// A sequence of effects bound to an animator state. Only the binding and the per-frame step are here so far.
class AddAnimaEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator;
    std::string stateName;
    std::vector<AnimaPointEffect> pointEffects;

    // Hides the effect object.
    void SetInitAnima();
    // Binds the animator and the state to watch and shows the effect object.
    void SetAddAnima(eng::Animator* anim, const std::string& state);
    void UpdateAnima() {}
};
