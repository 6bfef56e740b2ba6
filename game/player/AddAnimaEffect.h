#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/ui/SetInCanvas.h"

#include <string>
#include <vector>

// One effect of the sequence: a copy of a template (world or UI) or a placed object shown or hidden, with its sound,
// at a time of the sequence.
struct AnimaPointEffect {
    // Seconds since enable (time mode) or normalised time of the watched state.
    float aniTime = 0.f;
    bool beUIAni = false;
    bool beCreatObj = true;
    bool beDisappearObj = false;
    // The template spawned when beCreatObj is set.
    eng::PrefabRef effectObj;
    // The placed object switched when beCreatObj is clear.
    eng::Ref<eng::GameObject> placedObj;
    eng::AssetRef<eng::AudioClip> effectAudioClip;
    SetInCanvas setIn = SetInCanvas::Center;
    eng::Ref<eng::Transform> effectPos;
    eng::Ref<eng::Transform> parentTargetObj;
    eng::Vector3 disPos;
    bool beSetRotatioin = false;
    bool beCameraPos = false;
};

// A list of point effects fired in order, at seconds since it was shown or at normalised times of one animator
// state its owner names. It hides itself after the last point unless told to stay.
class AddAnimaEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> myAnimator;
    std::string curAniName;
    bool beUpdateOnTime = false;
    bool beUnDisableByOverAni = false;
    std::vector<AnimaPointEffect> pointEffects;
    int pointEffI = 0;
    float curTime = 0.f;

    void OnEnable() override;
    void Update() override;

    // Hides every placed point object.
    void SetInitAnima();
    // Binds the animator and the state to watch, shows the effect object and restarts at the first point.
    void SetAddAnima(eng::Animator* anim, const std::string& curStateName);
    // The animation-mode step, called by the owner every frame while the effect is shown.
    void UpdateAnima();

    static void Register(eng::TypeBuilder<AddAnimaEffect>& t);

private:
    void Fire();
};
