#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

// The chapter screen's floating red-packet button: a tap flies it to its parent's place, plays its opening and
// then opens the free red packet. State 0 resets, 1 waits for a tap, 2 flies, 3 opens, 4 waits for the opening.
class BtnYSQ : public eng::Behaviour {
public:
    static constexpr const char* kOpenParam = "Open";
    static constexpr const char* kOpenState = "RedParket_Open";
    static constexpr float kFlySeconds = 0.5f;

    eng::Ref<eng::RectTransform> partentTrans;
    eng::Ref<eng::RectTransform> trans;
    eng::Ref<eng::GameObject> background;
    eng::Ref<eng::GameObject> openParticle;
    eng::Ref<eng::Animator> myAnimator;

    // The gift rules allow the button.
    bool beShowYSQBtn = false;
    int state = 0;
    eng::Vector2 initPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Whether a free red packet can still be had: none taken yet and a video ready at either placement.
    static bool CanOffer();
    void OnButtonClick(eng::GameObject* go);
    void SetOpen();
    void SetMove();

    static void Register(eng::TypeBuilder<BtnYSQ>& t);

private:
    bool flying_ = false;
};
