#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class AddAnimaEffect;

// Wings that open, idle for a while and disappear (or are hidden or pooled), restarting at every showing.
class ShowWing : public eng::Behaviour {
public:
    enum class WingEnum { Open = 0, Idle = 1, DisAppear = 2 };

    eng::Ref<eng::Animator> myAnimator;
    // -1 idles for ever.
    float idleTM = 3.f;
    bool beHasOpen = true;
    bool beHasDisAppear = true;
    bool beDestroyPool = false;
    eng::Ref<AddAnimaEffect> openAniEffect;
    float curIdleTm = 0.f;
    WingEnum curWingEnum = WingEnum::Open;

    void OnEnable() override;
    void Update() override;
    void SetState(WingEnum state);
    static void Register(eng::TypeBuilder<ShowWing>& t);
};
