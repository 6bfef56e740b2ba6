#include "game/enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"

#include <algorithm>

void Enemy::SetReceiveAttack(int attack, eng::Vector3) {
    if (isDead) return;
    // Widened, so the kill-all attack of the largest int cannot wrap.
    const long long hp = static_cast<long long>(curHp) - attack;
    curHp = hp < 0 ? 0 : static_cast<int>(hp);
    if (curHp > 0) return;
    isDead = true;
    // A dead enemy leaves the live lists at once.
    if (Data* d = Data::self) {
        for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [this](const eng::Ref<Biont>& b) { return b.get() == this; }),
                        list->end());
    }
    gameObject().SetActive(false);
}
