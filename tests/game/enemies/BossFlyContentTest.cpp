/*
 * Loads the shipped controllers and prefabs and checks that the names and references the boss code
 * relies on are present in them. Nothing is stepped here: each test instantiates or loads its
 * assets in a fresh TestWorld and inspects the data as it stands. The checks on pointers and sizes
 * are fatal where later lines dereference or index the result, while the checks on single names
 * carry on, so one run lists the names that fail. The world's log is printed with a failed load.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "game/enemies/Boss1.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/BossFly_AttackThrow.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The shipped flying boss and boar as their code reads them: every state the code asks for exists in their
// controllers, with the state behaviours that drive the flying boss's sub-states and throws.
class BossFlyContentTest : public ::testing::Test {
protected:
    // Looks in layer 0 only. A negative index from FindState means the state is absent, which
    // gives false just like a state without the behaviour, so a failure here can have either
    // cause.
    static bool HasBehaviour(const AnimatorController& c, const std::string& state, const std::string& behaviour) {
        const int i = c.FindState(0, state);
        if (i < 0) return false;
        const auto& list = c.layers()[0].states[static_cast<size_t>(i)].behaviours;
        return std::find(list.begin(), list.end(), behaviour) != list.end();
    }
    TestWorld w;
};

TEST_F(BossFlyContentTest, EveryFlyingBossStateAndSubStateIsInItsController) {
    auto c = Resources::Load<AnimatorController>("Enemys/Bosses/BossFlyAnimator");
    ASSERT_NE(c, nullptr) << w.log().Dump();
    for (const char* p : {"State", "GasI", "DeadReadyI"})
        EXPECT_GE(c->FindParameter(p), 0) << p;
    GameObject* go = w.Instantiate("Enemys/Bosses/BossFly");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    const BossFly* boss = go->GetComponent<BossFly>();
    ASSERT_NE(boss, nullptr);
    // The boss picks its animation name from this table by state number, counting from 1, so 18
    // names serve states 1 to 18. A changed size also moves the bounds that the out-of-range test
    // in BossFlyTest.cpp uses, where 0 and 19 are refused.
    ASSERT_EQ(boss->stateNames.size(), 18u);
    // The vent and the dying sequence are sub-states; every other state plays under its own name.
    for (const std::string& s : boss->stateNames) {
        if (s == "SkyGas" || s == "DeadReady") continue;
        EXPECT_GE(c->FindState(0, s), 0) << s;
    }
    struct Sub {
        const char* state;
        const char* behaviour;
    };
    // The behaviours sit on the numbered sub-states, so a renamed sub-state would leave the vent,
    // the dying sequence or a throw without the code that drives it.
    for (const Sub& k : {Sub{"SkyGas_01", "Animator_BossFlyGas"}, Sub{"SkyGas_02", "Animator_BossFlyGas"},
                         Sub{"SkyGas_03", "Animator_BossFlyGas"}, Sub{"DeadReady1", "Animator_BossFlyDeadReady"},
                         Sub{"DeadReady2", "Animator_BossFlyDeadReady"}, Sub{"DeadReady3", "Animator_BossFlyDeadReady"},
                         Sub{"Attack1", "BossAttackThrow"}, Sub{"Attack2", "BossAttackThrow"}})
        EXPECT_TRUE(HasBehaviour(*c, k.state, k.behaviour)) << k.state;
    // These names come from the throw code itself, so a name added there is checked here without a
    // change to the test.
    for (const char* s : BossFly_AttackThrow::aniName)
        EXPECT_TRUE(HasBehaviour(*c, s, "BossAttackThrow")) << s;
}

TEST_F(BossFlyContentTest, TheFlyingBossCarriesItsFacesLimbsAndTwoThrowSequences) {
    GameObject* go = w.Instantiate("Enemys/Bosses/BossFly");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    const BossFly* boss = go->GetComponent<BossFly>();
    ASSERT_NE(boss, nullptr);
    // Size first, then the entries: a list of eight empty references would pass the size check
    // alone.
    ASSERT_EQ(boss->FaceTextures.size(), 8u);
    for (const auto& t : boss->FaceTextures)
        EXPECT_NE(t.get(), nullptr) << t.path();
    EXPECT_FALSE(boss->ArmTFs.empty());
    EXPECT_FALSE(boss->LegTFs.empty());
    EXPECT_FALSE(boss->WheelTFs.empty());
    EXPECT_GT(boss->MoveToSkyOnHp, 0.f) << "above 0, so the ground copy cannot die";
    ASSERT_NE(boss->AttackControl.get(), nullptr);
    const auto& throws = boss->AttackControl->attackThrows;
    ASSERT_EQ(throws.size(), 2u);
    // Fatal, because both entries are dereferenced below.
    ASSERT_TRUE(throws[0] && throws[1]);
    EXPECT_FALSE(throws[0]->BeThrowBack) << "Attack1 throws from the hands";
    EXPECT_TRUE(throws[1]->BeThrowBack) << "Attack2 throws from the back";
    for (const auto& t : throws) {
        // An empty list would let the loops below pass without checking a single thrown enemy.
        ASSERT_FALSE(t->ThrowCons.empty());
        for (const AttackThrow& step : t->ThrowCons)
            for (const ThrowEnemy& e : step.ThrowEnemys) {
                EXPECT_TRUE(e.nomalEnemy) << "a thrown enemy names its template";
                EXPECT_FALSE(e.addMovePaths.empty()) << "and the paths it flies";
            }
    }
}

TEST_F(BossFlyContentTest, TheShippedBossesAndAttacksLoadWithoutAnError) {
    for (const char* tpl : {"Enemys/Bosses/BossFly", "Enemys/Bosses/Boss1", "Enemys/Bosses/Attacks/BossDaoDanFly",
                            "Enemys/Bosses/Attacks/BossGroundAttack", "Enemys/Bosses/Attacks/BossSetSkyOrGroundAttack",
                            "Enemys/Bosses/BossFlyEscapeCamera", "Paths/BossFlyPath_Sky"}) {
        // Cleared for each template, so an error counted below belongs to the one just loaded and
        // not to an earlier one.
        w.log().Clear();
        EXPECT_NE(w.Instantiate(tpl), nullptr) << tpl;
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << tpl << "\n" << w.log().Dump();
    }
}

TEST_F(BossFlyContentTest, TheBoarsControllerHasEveryStateItsCodeWaitsFor) {
    auto c = Resources::Load<AnimatorController>("Enemys/Bosses/Boss1Animator");
    ASSERT_NE(c, nullptr) << w.log().Dump();
    EXPECT_GE(c->FindParameter("StateI"), 0);
    // A state that is absent could not be reached, and code that waits for it would go on waiting.
    for (const char* s : {"Idle", "Dead", "Move", "NormalAttack", "CallMonster", "Skill", "Roar"})
        EXPECT_GE(c->FindState(0, s), 0) << s;
    GameObject* go = w.Instantiate("Enemys/Bosses/Boss1");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    const Boss1* boar = go->GetComponent<Boss1>();
    ASSERT_NE(boar, nullptr);
    EXPECT_TRUE(boar->SkillTF && boar->CallMonsterTF && boar->NormalAttackTF && boar->RoarEffectTF);
    EXPECT_EQ(boar->bossType, BossType::Boss1);
    EXPECT_FALSE(boar->_Dead.empty());
}

} // namespace
