#include "game/player/Bullet.h"

#include "engine/core/LayerMask.h"

void Bullet::SetCheckTargetLayerMask() {
    switch (selfType) {
    case SelfType::Player:
    case SelfType::FollowT:
    case SelfType::FollowC:
        attackTargetLayer = eng::LayerMask::NameToLayer("Enemy");
        break;
    case SelfType::Enemy:
        attackTargetLayer = eng::LayerMask::NameToLayer("Player");
        break;
    }
}
