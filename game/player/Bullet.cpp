/*
 * Gives the bullet components their target layer and the damage formulas of the two sides.
 */
#include "game/player/Bullet.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/player/Player.h"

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

int Bullet::RollPlayerDamage(long long base) {
    const Data::PlayerProperty* p = Player::self ? &Player::self->playerProperty : nullptr;
    const float lo = p ? p->MinDamagePercent : 1.f;
    const float hi = p ? p->MaxDamagePercent : 1.f;
    const float b = static_cast<float>(base);
    // Base 100 with percentages 0.9 and 1.1 gives 90 to 110; without a player it gives the base
    // itself.
    return static_cast<int>(eng::Random::Range(lo * b, hi * b));
}

int Bullet::ChapterDamage(int base, int addPerLevel) {
    const int lv = Data::self ? Data::self->GetChapterLv() : 0;
    // Base 10 with 3 per level at chapter level 4 gives 22. The sum is widened so the product
    // cannot overflow int.
    return static_cast<int>(static_cast<long long>(base) + static_cast<long long>(addPerLevel) * lv);
}
