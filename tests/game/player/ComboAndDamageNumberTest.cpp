/*
 * Checks two number displays in a running level: the combo counter, which climbs towards the
 * chapter's combo count frame by frame, and the damage figures, which drift, end and return to the
 * pool for reuse. The counter tests either write the count in ChapterMgr and step the world, or
 * call the pop directly. The figure test depends on order, because the second figure has to be the
 * first one taken back.
 */
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/ChapterMgr.h"
#include "game/player/DoubleHit.h"
#include "game/player/UINumber.h"
#include "game/ui/SpriteNumber.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

class ComboAndDamageNumberTest : public LevelFixture {
protected:
    void SetUp() override {
        Enter();
        StartPlay();
        combo = GameObject::Find(Hud("NomalPanel/DoubleHit"))->GetComponent<DoubleHit>();
    }
    // The numbers the counter shows, one per step, over `seconds`.
    std::vector<int> Shown(float seconds) {
        std::vector<int> seen;
        const int frames = static_cast<int>(seconds / w.step());
        for (int i = 0; i < frames; ++i) {
            w.Step();
            // A value is noted when it differs from the last one noted, and the starting 0 is
            // skipped: 0, 1, 1, 2 gives {1, 2}.
            if (seen.empty() ? combo->curhitnum > 0 : combo->curhitnum != seen.back()) seen.push_back(combo->curhitnum);
        }
        return seen;
    }
    DoubleHit* combo = nullptr;
};

TEST_F(ComboAndDamageNumberTest, TheCounterClimbsOneStepAtATimeAndHidesOnceCaughtUp) {
    ChapterMgr::self->CurEnemyComboNum = 5;
    ChapterMgr::self->tempEnemyComboTm = 100.f;
    EXPECT_EQ(Shown(1.f), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(combo->HitTF->gameObject().activeSelf());
    // The combo ends at 7 while the counter shows 5: it goes on to 7, then hides.
    ChapterMgr::self->CurEnemyComboNum = 7;
    // One step lets the counter see 7 before the count drops to 0; without it the counter would
    // not learn its new goal.
    w.Step();
    ChapterMgr::self->CurEnemyComboNum = 0;
    Shown(0.5f);
    EXPECT_FALSE(combo->HitTF->gameObject().activeSelf());
    EXPECT_EQ(combo->curhitnum, 0);
}

TEST_F(ComboAndDamageNumberTest, ToTenAndEveryTenthTheWholeNumberPopsOtherwiseOnlyTheSecondDigit) {
    struct Case {
        int shown;
        bool whole;
    };
    for (const Case& c : {Case{1, true}, Case{10, true}, Case{11, false}, Case{19, false}, Case{20, true},
                          Case{21, false}, Case{30, true}}) {
        // hitAni counts up by itself, so the counter starts one below: for 11 it is set to 10.
        combo->curhitnum = c.shown - 1;
        combo->add = false;
        combo->hitAni();
        EXPECT_EQ(combo->lastPopWhole, c.whole) << c.shown;
        const Transform& num = combo->hitNum->transform();
        // Scale 1.5 is the start of the pop, read from the whole number or from child 1, the
        // second digit.
        EXPECT_FLOAT_EQ((c.whole ? num : *num.GetChild(1)).localScale().x, 1.5f) << c.shown;
        // Lets the pop finish, so the next case does not read a scale left over from this one.
        w.RunFor(0.35f);
    }
}

TEST_F(ComboAndDamageNumberTest, AFigureDriftsWithTheHerosFacingAndGoesBackToThePool) {
    UINumber* n = UINumber::ShowDamage(false, Vector3(0, 2, 5), 123);
    ASSERT_NE(n, nullptr);
    w.Step();
    EXPECT_EQ(n->shownNum, 123);
    EXPECT_FLOAT_EQ(n->distanceX, n->Xmove);
    const Vector3 start = n->hurtNum->localPosition();
    w.RunFor(n->showTime);
    EXPECT_NEAR(n->hurtNum->localPosition().x - n->inithurtNumLocalV3.x, n->Xmove, 0.5f);
    EXPECT_GT(n->hurtNum->localPosition().y, start.y);
    w.RunFor(n->deadTime + 0.05f);
    EXPECT_FALSE(n->gameObject().activeSelf());

    // Facing left the drift turns; a reused figure starts again from its first place.
    tank()->SetRotation(false);
    UINumber* again = UINumber::ShowDamage(false, Vector3(0, 2, 8), 7);
    // The same pointer proves reuse, which makes the checks for a reset position meaningful.
    ASSERT_EQ(again, n);
    EXPECT_FLOAT_EQ(again->distanceX, -again->Xmove);
    EXPECT_EQ(again->hurtNum->localPosition(), again->inithurtNumLocalV3);
    EXPECT_EQ(again->TFWorldPosition, Vector3(0, 2, 8));
    UINumber* crit = UINumber::ShowDamage(true, Vector3(0, 2, 8), 9);
    ASSERT_NE(crit, nullptr);
    // rfind with position 0 tests for a prefix, so a suffix added to the copy's name does not
    // matter.
    EXPECT_EQ(crit->gameObject().name().rfind("UICriticalHurtNum", 0), 0u);
}
