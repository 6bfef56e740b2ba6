#pragma once
#include "engine/core/Behaviour.h"

// The boss kind whose name picture the boss HP bar shows.
enum class ChapterBossEnum { Boss_VST = 0, Boss_Pig = 1, Boss_Fly = 2 };
// The keys of a chapter's per-bar boss health.
enum class BossType { Boss0 = 0, Boss1 = 1 };

// The boss HP bar inside the HUD. Only what it is asked to show is here so far.
class BossHp : public eng::Behaviour {
public:
    int hp = 0;
    int maxHp = 0;
    int allMaxHp = 0;
    ChapterBossEnum bossEnum = ChapterBossEnum::Boss_VST;

    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);
};
