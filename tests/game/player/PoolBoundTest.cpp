/*
 * Plays one simulated minute of the level with both companions out and checks that the pools stop
 * growing instead of making a fresh copy per shot or effect. The loop keeps three enemies alive
 * ahead of the tank and holds the attack control, and a third of the way in it fills the
 * combination gauge so the merged form fights too. Copy counts per template are taken at that
 * moment and again at the end, and the final checks compare the two and cap the totals. The order
 * matters: the early counts are read before the gauge is filled, so the form's own effects count
 * as late growth.
 */
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/player/CombinationLab.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Copies each template of a pool has made so far.
std::map<std::string, size_t> Sizes(const Pool* pool) {
    std::map<std::string, size_t> out;
    // A missing pool yields an empty map, so the checks that loop over it simply have nothing to
    // compare.
    if (!pool) return out;
    for (const auto& [key, i] : pool->targetDic)
        out[key] = pool->targets[static_cast<size_t>(i)].spawnObjs.size();
    return out;
}

class PoolBoundTest : public LevelFixture {};

TEST_F(PoolBoundTest, AMinuteOfFightingWithBothCompanionsKeepsEveryPoolBounded) {
    PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
    Enter(4);
    StartPlay();
    for (const char* n : {"Target0", "Target1", "Target2"})
        GameObject::Find(n)->SetActive(false);
    // The level's own targets were just switched off; clearing the list as well leaves the enemies
    // added below as the only ones to fight.
    data->curGroundEnemyBionts.clear();
    ASSERT_NE(FollowC::self, nullptr);
    GameObject::Instantiate(*GamePlayers::self->followTs[0].get(), tank()->transform().position(),
                            Quaternion::identity());
    w.Step();
    ASSERT_NE(FollowT::self, nullptr);
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    CombinationLab* lab = hud()->combinationLab.get();
    ASSERT_NE(lab, nullptr);
    lab->gameObject().SetActive(true);

    std::vector<Ref<Enemy>> foes;
    int made = 0;
    std::map<std::string, size_t> early;
    bool merged = false;
    const int frames = 60 * 60;
    for (int f = 0; f < frames; ++f) {
        // Three tough enemies stand ahead at all times; a dead one is replaced.
        for (auto it = foes.begin(); it != foes.end();)
            it = (!it->get() || (*it)->isDead || !(*it)->gameObject().activeInHierarchy()) ? foes.erase(it) : it + 1;
        while (foes.size() < 3) {
            // Spacing follows the number still alive: with none left the new ones stand 6, 8 and
            // 10 units ahead of the tank's current position, and with two left the single
            // replacement stands 10 ahead.
            const float z = tank()->transform().position().z + 6.f + static_cast<float>(foes.size()) * 2.f;
            Enemy* e = AddTarget("Foe" + std::to_string(made++), z, 120);
            ListOnce(e);
            foes.emplace_back(e);
        }
        if (Player* p = tank()) p->SetControlAttack(true);
        // The companion tank takes hits, so its rage fills and its skill keeps firing.
        if (FollowT* ft = FollowT::self; ft && f % 20 == 0)
            ft->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
        if (FollowT* ft = FollowT::self; ft && ft->curHp < 100) ft->curHp = ft->maxHp;
        if (f == 20 * 60) {
            early = Sizes(data->objectPool.get());
            // The combined form plays through the rest of the minute, with its effects.
            comb->SetCombinationCollectN(0, comb->GetCombinationCollectMax(), false);
        }
        if (!merged && lab->combinationType == CombinationLab::CombinationType::聚气满)
            merged = lab->SetCombinationType(CombinationLab::CombinationType::使用中);
        w.Step();
    }
    EXPECT_TRUE(merged) << made << " made, gauge " << comb->GetCombinationCollectN() << " type "
                        << static_cast<int>(lab->combinationType) << " fill " << lab->Fill() << " shown "
                        << lab->gameObject().activeInHierarchy();
    // Three enemies are made on the first frame, so more than 6 in total means at least four
    // replacements were needed and the fight really killed something.
    EXPECT_GT(made, 6);
    const auto late = Sizes(data->objectPool.get());
    size_t total = 0;
    for (const auto& [key, n] : late) {
        total += n;
        // A template first used after the early count has a before of 0 and may reach 8 copies;
        // one that had 10 may reach 28.
        const size_t before = early.count(key) ? early.at(key) : 0;
        // A template that keeps ending its copies stops growing once the fight's rhythm is reached.
        EXPECT_LE(n, before * 2 + 8) << key << " grew from " << before << " to " << n;
        EXPECT_LE(n, 60u) << key;
    }
    EXPECT_LE(total, 400u);
    for (const auto& [key, n] : Sizes(data->uiPool.get()))
        EXPECT_LE(n, 80u) << key;
}

} // namespace
