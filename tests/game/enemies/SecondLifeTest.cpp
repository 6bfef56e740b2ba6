#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/enemies/BossFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

struct LifeCase {
    const char* tpl;
    int chapter; // a chapter row whose tables know the enemy (bosses read their health from it)
};

// A shipped enemy or boss on its first life in a level and again after the level was left and played anew: the
// world pool lives on and hands out the same copy, which must come in the same way.
class SecondLifeTest : public BossFixture, public ::testing::WithParamInterface<LifeCase> {
protected:
    static constexpr float kDz = 16.f;
    static constexpr int kFrames = 240;

    // The states its animators go through in the first seconds of a life, in order, and whether it can be hit.
    std::vector<std::string> Life(GameObject* go) {
        std::vector<std::string> trace;
        std::vector<std::string> last;
        for (int f = 0; f < kFrames; ++f) {
            const auto animators = go->GetComponentsInChildren<Animator>(true);
            last.resize(animators.size());
            for (size_t i = 0; i < animators.size(); ++i) {
                const Animator* a = animators[i];
                const std::string s = a->isActiveAndEnabled() ? a->GetCurrentAnimatorStateInfo(0).name : "-";
                if (s == last[i]) continue;
                last[i] = s;
                trace.push_back(a->gameObject().name() + ":" + s);
            }
            w.Step();
        }
        for (Biont* b : go->GetComponents<Biont>())
            if (b->enabled()) trace.push_back(b->isDead ? "dead" : "alive");
        return trace;
    }
    // Hits every enabled part until the enemy has left play.
    bool Kill(GameObject* go) {
        return w.RunUntil(
            [&] {
                if (!go->activeInHierarchy()) return true;
                for (Biont* b : go->GetComponents<Biont>())
                    if (b->enabled() && !b->isDead) Hit(b, 1 << 30);
                return false;
            },
            60 * 60);
    }
    // The level is left as the game leaves it (the pools hide their copies) and played again.
    void Replay() {
        data->objectPool->SetHideAll();
        data->uiPool->SetHideAll();
        ASSERT_TRUE(w.LoadScene("TestLevel")) << w.log().Dump();
        StartPlay();
        for (const char* n : {"Target0", "Target1", "Target2"})
            if (GameObject* t = GameObject::Find(n)) t->SetActive(false);
        data->curGroundEnemyBionts.clear();
        data->curAttakEnemyNum = 0.f;
        data->curAttackBossNum = 0.f;
        HoldPlane();
        data->selectChapterI = GetParam().chapter;
    }
};

} // namespace

TEST_P(SecondLifeTest, ComesInAgainAsOnItsFirstLife) {
    const LifeCase& c = GetParam();
    data->selectChapterI = c.chapter;
    GameObject* first = SpawnAt(c.tpl, TankZ() + kDz);
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> life1 = Life(first);
    ASSERT_TRUE(Kill(first)) << "still in play";

    Replay();
    ASSERT_FALSE(HasFatalFailure());
    // The pool hands its copies out in turn; the others go straight back until the first one's turn comes.
    GameObject* again = nullptr;
    for (int i = 0; i < 64 && again != first; ++i) {
        again = SpawnAt(c.tpl, TankZ() + kDz);
        ASSERT_NE(again, nullptr);
        if (again != first) Pool::SetRecycleOrDestroy(again);
    }
    ASSERT_EQ(again, first) << "the pool hands out the same copy";
    const std::vector<std::string> life2 = Life(again);
    EXPECT_EQ(life2, life1);
    ASSERT_TRUE(Kill(again)) << "still in play on the second life";
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnemyAndBoss, SecondLifeTest,
    ::testing::Values(LifeCase{"Enemys/LandEnemy0", 4}, LifeCase{"Enemys/SkyEnemy0", 4}, LifeCase{"Enemys/Monster1", 4},
                      LifeCase{"Enemys/Monster1_jump", 4}, LifeCase{"Enemys/Monster1_jiangluosan", 4},
                      LifeCase{"Enemys/Monster1_qiqiu", 4}, LifeCase{"Enemys/Monster1_qiqiuUp", 4},
                      LifeCase{"Enemys/Monster2", 4}, LifeCase{"Enemys/Monster3", 4}, LifeCase{"Enemys/Monster4", 4},
                      LifeCase{"Enemys/Monster5", 4}, LifeCase{"Enemys/Monster6", 4}, LifeCase{"Enemys/Monster7", 4},
                      LifeCase{"Enemys/Monster8", 4}, LifeCase{"Enemys/Monster9", 4}, LifeCase{"Enemys/MonsterFlag", 4},
                      LifeCase{"Enemys/MonsterFlagEscort", 4}, LifeCase{"Enemys/MonsterSnowBall", 4},
                      LifeCase{"Enemys/SnowBall", 4}, LifeCase{"Enemys/Special/SpecialEnemy", 4},
                      LifeCase{"Enemys/Special/EliteEnemy", 4}, LifeCase{"Enemys/Fly/FlyEnemy0", 4},
                      LifeCase{"Enemys/Fly/FlyEnemy1", 4}, LifeCase{"Enemys/Bosses/Boss0", 4},
                      LifeCase{"Enemys/Bosses/Boss0_0", 4}, LifeCase{"Enemys/Bosses/Boss0_1", 4},
                      LifeCase{"Enemys/Bosses/BigBoss", 4}, LifeCase{"Enemys/Bosses/Boss1", 9}),
    [](const ::testing::TestParamInfo<LifeCase>& i) {
        std::string n = i.param.tpl;
        n = n.substr(n.rfind('/') + 1);
        for (char& ch : n)
            if (ch == '_') ch = 'x';
        return n;
    });
