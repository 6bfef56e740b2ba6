#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/HitAniType.h"

#include <vector>

// The praise picture of a hit streak: shown, it plays its animation once and hides. A praise asked for while
// another plays is dropped.
class HitAni : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> ani;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Image> aniImg;
    // Indexed by HitAniType.
    std::vector<eng::AssetRef<eng::Sprite>> aniImgs;
    bool beShowAni = false;
    eng::AnimatorStateInfo curAnimatorStateInfo;

    void Update() override;

    void showHitAni(HitAniType type);

    static void Register(eng::TypeBuilder<HitAni>& t);
};
