#include "game/enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/UINumber.h"

#include <algorithm>

void Enemy::Awake() {
    myTF = &transform();
}

void Enemy::OnEnable() {
    bodyCenterV3 = transform().position() + eng::Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
    Data* d = Data::self;
    if (!d || isDead) return;
    auto& list = isSkyEnemy ? d->curSkyEnemyBionts : d->curGroundEnemyBionts;
    if (std::none_of(list.begin(), list.end(), [this](const eng::Ref<Biont>& b) { return b.get() == this; }))
        list.emplace_back(this);
}

void Enemy::Update() {
    bodyCenterV3 = transform().position() + eng::Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
}

void Enemy::SetReceiveAttack(int attack, eng::Vector3, bool isCrit, HurtType, float, HurtEffectType) {
    if (isDead) return;
    // Widened, so the kill-all attack of the largest int cannot wrap.
    const long long hp = static_cast<long long>(curHp) - attack;
    curHp = hp < 0 ? 0 : static_cast<int>(hp);
    if (attack > 0 && attack < 2147483647) UINumber::ShowDamage(isCrit, getbodyCenterV3(), attack);
    if (curHp > 0) return;
    isDead = true;
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->AddCombinationCollect(m->killEnemyCollectN);
    if (ChapterMgr::self) ChapterMgr::self->AddEnemyCombo();
    LeaveLiveLists();
    gameObject().SetActive(false);
}

void Enemy::LeaveLiveLists() {
    // A dead enemy leaves the live lists at once.
    if (Data* d = Data::self) {
        for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [this](const eng::Ref<Biont>& b) { return b.get() == this; }),
                        list->end());
    }
}
