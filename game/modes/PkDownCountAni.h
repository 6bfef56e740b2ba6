#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The duel's closing countdown on the HUD: one animated step after the other, each with its tick, then it hides.
class PkDownCountAni : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> warnAni;
    std::vector<eng::Ref<eng::Animator>> downCount;
    // -1 once the last step has played.
    int downCountIndex = -1;
    eng::Ref<eng::Animator> curAni;

    void Update() override;

    void SetStartDownCount();
    // The last step has started.
    bool beDownCountOver() const;
    // Every step has played.
    bool beSettleOver() const { return downCountIndex == -1; }
    void HideTransform();

    static void Register(eng::TypeBuilder<PkDownCountAni>& t);

private:
    void ShowStep(int index);
};
