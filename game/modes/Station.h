#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

// The endless supply station: comes in beside the road, then idles between its two idle loops with an
// occasional show or welcome animation.
class Station : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> myAnimator;
    float toWelcomeTime = 10.f;
    float toWelcomeRate = 1.f;
    float idle2ExistTime = 10.f;
    float toShowTime = 10.f;
    float toShowRate = 1.f;
    float idle1ExistTime = 10.f;
    eng::Ref<eng::GameObject> effect;
    float Idle1ToIdle2time = 0.f;
    float jumpTime = 0.f;
    bool isPlayShowEnd = false;
    bool isPlayWelcomeEnd = false;
    eng::AssetRef<eng::AudioClip> audio;

    void SetComeIn();
    void ShowWindows(bool show);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
