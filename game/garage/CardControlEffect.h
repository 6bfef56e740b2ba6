#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <vector>

// The HUD's display of the prop cards used for the level: at level start a staggered pop-in tip per card in use,
// kept for a while after the last one, and for the shield card a shield effect on the tank and the plane that
// lasts the card's time, counted from the first enemy in view.
class CardControlEffect : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> useCardTip;
    // Slot 0 the coin card, 1 the shield card, 2 the time card.
    std::vector<eng::Ref<eng::Transform>> cardTips;
    std::vector<eng::Ref<eng::Transform>> cardTipPartical;
    float cardTipAniDelay = 0.4f;
    float allCardTipShowTM = 2.f;
    bool beCardTipAni = false;
    bool beCardTipAniOver = false;
    int curCardTip = 0;
    int tipAniIndex = 0;
    float delayCardTip = 0.f;
    eng::Ref<eng::GameObject> playerShieldEffect_T;
    eng::Ref<eng::GameObject> playerShieldEffect_P;
    bool beShowPlayerShield = false;
    float showShieldTM = 0.f;
    // Calls of SetCardTip.
    int cardTipCalls = 0;

    void Update() override;

    void SetCardTip();
    void SetPlayerShield();
    void UpdatePlayerShield();
    void HideTransform();
    eng::GameObject* AddPlayerShield(const eng::PrefabRef& effect, const eng::Vector3& position, eng::Transform* parent,
                                     const eng::Vector3& localPos);

    static void Register(eng::TypeBuilder<CardControlEffect>& t);

private:
    eng::Routine showCardTip(eng::Ref<eng::Transform> tip, int slot, float delay);
    void OnTipAniEnd();
};
