#include "game/enemies/BossHp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void BossHp::showBossHp(int h, int MaxHp, int AllMaxHp, ChapterBossEnum kind) {
    bossEnum = kind;
    if (MaxHp <= 0 || AllMaxHp <= 0) {
        eng::Log::Debug("Boss属性有误     maxHP = ", MaxHp, " AllMaxHp = ", AllMaxHp);
        return;
    }
    hp = h;
    maxHp = MaxHp;
    allMaxHp = AllMaxHp;
    gameObject().SetActive(h > 0);
}
