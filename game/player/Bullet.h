#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The base of the bullet components: who fired the bullet, and from that the layer it may hurt.
class Bullet : public eng::Behaviour {
public:
    enum class SelfType { Player = 0, Enemy = 1, FollowT = 2, FollowC = 3 };

    eng::Ref<eng::Transform> thisTF;
    SelfType selfType = SelfType::Player;
    int attackTargetLayer = 0;

    // The player's side hurts the layer "Enemy", the enemies hurt the layer "Player".
    void SetCheckTargetLayerMask();

    // A hit of the player's side: uniform between the tank's damage percentages of `base`, truncated.
    static int RollPlayerDamage(long long base);
    // A hit of the enemies' side: the base plus its growth for each chapter level.
    static int ChapterDamage(int base, int addPerLevel);
};
