#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace eng {
class Text;
}

// The prop-card picker of the chapter goal panel: held counts, a use toggle per card read by the start button,
// a tip with a flying spark when a card is switched on, and a rewarded video that grants a card not held.
class CardControl : public eng::Behaviour {
public:
    static constexpr int kVideoSite = -18;
    // The video kind of the card at picker index i is kFirstVideoType + i.
    static constexpr int kFirstVideoType = 15;

    // The cards in picker order (item ids): coin, shield, time.
    std::vector<int> cardItems{102, 103, 104};
    std::vector<eng::Ref<eng::Text>> cardNums;
    std::vector<eng::Ref<eng::GameObject>> cardUses;
    eng::Ref<eng::GameObject> useCardTip;
    eng::Ref<eng::Animator> useCardTipAni;
    eng::Ref<eng::Text> cardName;
    eng::Ref<eng::Text> cardDetials;
    eng::Ref<eng::Transform> cardParticle;
    float moveDis = 260.f;
    float moveTm = 0.5f;
    bool beUseCardCoin = false;
    bool beUseCardShield = false;
    bool beUseCardTime = false;
    eng::Vector3 initParticlePos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The goal panel's card buttons (0, 1, 2): toggles a held card, else offers a video for one.
    void SetUseCard(int index);
    void UseCard(int index);
    void ShowUseCardTipAni(int index, int itemEnum);
    // Rewrites every held count.
    void ShowCardNums();

    static void Register(eng::TypeBuilder<CardControl>& t);

private:
    void OnVideoCard(int index);
    eng::TweenHandle particleTween_;
};
