/*
 * Checks how a tank starts a level: the numbers it derives from its saved record, the limits on
 * rage and healing, its two kinds of entrance, and the standstill while flying or hidden. Enter
 * brings up the level with the normal tank still driving in; StartPlay carries on through the
 * opening lines until the player has control. Tests choose how far to go, because the entrance can
 * be seen only before StartPlay, while shields and hiding are tried in running play.
 */
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TaskShow.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

// No SetUp here, as the tests need different starting points.
class PlayerSetupTest : public LevelFixture {};

// Role 0's base numbers (boot scene): Hp 400 + 40 per level, damage 30 + 4 per level; temporaryHpMutiple 0.3.
TEST_F(PlayerSetupTest, TheTankTakesItsNumbersFromItsSavedRecordAndItsBaseNumbers) {
    Enter();
    struct Case {
        const char* what;
        int level, hp;
        bool video, trial;
        int wantLevel, wantMaxHp, wantHp, wantAttack;
    };
    // Traced for level 3: 400 + 40 * 3 = 520 HP and 30 + 4 * 3 = 42 damage. Saved HP of 0 becomes
    // 520 * 0.3 = 156. A video trial ignores the saved level 3 and gets 440 and 34.
    const Case cases[] = {
        {"owned, worn", 3, 500, false, false, 3, 520, 500, 42},
        {"broken: starts at 0.3 of its maximum", 3, 0, false, false, 3, 520, 156, 42},
        {"video trial: level 1 and full", 3, 0, true, false, 1, 440, 440, 34},
        {"trial tank: full", 2, 100, false, true, 2, 480, 480, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data::SavePlayer& rec = data->_savePlayers[0];
        // The 999 turns up in no expected value: the maximum is worked out from the level, not
        // taken from the record.
        rec = Data::SavePlayer{c.level, c.hp, 999, 0, c.video};
        // Must be set before SetInitAttribute, which uses it to decide whether the tank starts
        // full.
        tank()->IsShiYong = c.trial;
        tank()->SetInitAttribute();
        EXPECT_EQ(tank()->curLevel, c.wantLevel);
        EXPECT_EQ(tank()->maxHp, c.wantMaxHp);
        EXPECT_EQ(tank()->curHp, c.wantHp);
        EXPECT_EQ(tank()->curAttack, c.wantAttack);
        // The tank keeps the mark for this start, although the record's flag is already cleared
        // below.
        EXPECT_EQ(tank()->IsShiYongByVideo, c.video);
        // A video trial lasts one start: the flag is cleared at once.
        EXPECT_FALSE(rec.beTryByVideo);
    }
    // The next start after a video trial uses the saved level again.
    tank()->IsShiYong = false;
    data->_savePlayers[0] = Data::SavePlayer{3, 500, 999, 0, false};
    tank()->SetInitAttribute();
    EXPECT_EQ(tank()->curLevel, 3);
}

TEST_F(PlayerSetupTest, RageStepsAndHealsStopAtTheirMaximum) {
    Enter();
    Player* p = tank();
    p->playerProperty.MaxAngry = 100;
    p->playerProperty.AngleAddWithCombo = 15;
    p->curAngry = 90;
    p->SetAddAngle();
    // The step that crosses the maximum is not cut: 90 + 15 gives 105, and only the next call
    // brings it down to 100. Code reading curAngry can therefore meet a value above MaxAngry.
    EXPECT_EQ(p->curAngry, 105);
    p->SetAddAngle();
    EXPECT_EQ(p->curAngry, 100);

    p->maxHp = 1000;
    struct Heal {
        int from;
        float multiple;
        int num;
        int want;
    };
    // A fraction is taken of maxHp, not of the current HP: 200 + 0.25 * 1000 = 450. Both kinds
    // stop at the maximum, as 900 + 500 and 990 + 50 show.
    for (const Heal& h :
         {Heal{900, 0.5f, 0, 1000}, Heal{200, 0.25f, 0, 450}, Heal{900, 0.f, 50, 950}, Heal{990, 0.f, 50, 1000}}) {
        p->curHp = h.from;
        // The argument's type picks the overload: an int adds points, a float adds a share.
        if (h.num)
            p->SetRecoverHp(h.num);
        else
            p->SetRecoverHp(h.multiple);
        EXPECT_EQ(p->curHp, h.want) << h.from;
    }
}

TEST_F(PlayerSetupTest, TheDriveInStartsOutOfViewAndPlayStartsOnlyAfterTheOpeningLine) {
    Enter();
    w.Step();
    Player* p = tank();
    EXPECT_EQ(p->curStateType, Player::StateEnum::ShowTankCome);
    EXPECT_TRUE(p->isShowTank);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_FALSE(CameraMgr::self->isCanMove);
    EXPECT_TRUE(UiMgr::self->isNonShowHpTF);
    // The body starts beyond the view's left edge.
    const float left = CameraMgr::self->getCornersPos()[0].z;
    EXPECT_LT(p->MyTFBody->position().z, left);
    EXPECT_TRUE(data->beBtnDisable);

    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == Player::StateEnum::Move; }, 600));
    // The drive-in is an offset of the body from its parent, so zero means it has fully arrived.
    EXPECT_EQ(p->MyTFBody->localPosition(), Vector3::zero());
    EXPECT_FALSE(p->isShowTank);
    EXPECT_TRUE(CameraMgr::self->isCanMove);
    EXPECT_FALSE(UiMgr::self->isNonShowHpTF);
    // Still no control until the tank's own line has run its time.
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    // Halfway through the line is a point where control must still be withheld.
    w.RunFor(ChapterMgr::self->dialogueSpeakTm * 0.5f);
    EXPECT_TRUE(p->IsDisControl);
    StartPlay();
    // The plane's line, then the tank's.
    EXPECT_EQ(ChapterMgr::self->dialoguesShown, 2);
    EXPECT_FALSE(p->IsDisControl);
    EXPECT_FALSE(data->beBtnDisable);
    // Chapter 5: no tutorial, so the task bar's intro runs.
    EXPECT_EQ(hud()->taskShow->startTaskCalls, 1);
}

TEST_F(PlayerSetupTest, ATrialTankClimbsInInsteadAndGetsControlWhenTheClipEnds) {
    Enter();
    StartPlay();
    Object::Destroy(&tank()->gameObject());
    // A frame passes so that the old tank is gone before the new one is created.
    w.Step();
    GameObject* go = GameObject::Instantiate("Players/Tank0");
    ASSERT_NE(go, nullptr);
    Player* p = go->GetComponent<Player>();
    // Set before the tank's first frame, where the kind of entrance is chosen.
    p->IsShiYong = true;
    // Read before the entrance lifts the body, to compare with once it has landed.
    const Vector3 rest = p->MyTFBody->position();
    w.Step(2);
    EXPECT_EQ(p->curStateType, Player::StateEnum::PaQi);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_GT(p->MyTFBody->position().y, rest.y + 10.f);
    ASSERT_TRUE(w.RunUntil([&] { return p->beDownGround; }, 120));
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == Player::StateEnum::Move; }, 240));
    EXPECT_FALSE(p->IsDisControl);
    EXPECT_NEAR(p->MyTFBody->position().y, rest.y, 0.01f);
}

TEST_F(PlayerSetupTest, NothingOfTheFrameRunsWhileFlyingOrHidden) {
    Enter();
    StartPlay();
    Player* p = tank();
    // The shield's remaining time serves as a clock: half a second of normal frames would bring it
    // down to about 0.5.
    p->SetShieldBuff(1.f);
    data->beFlyModel = true;
    w.RunFor(0.5f);
    EXPECT_FLOAT_EQ(p->curShieldBuffTime, 1.f);
    data->beFlyModel = false;

    p->SetDisappear();
    w.RunFor(0.5f);
    EXPECT_FLOAT_EQ(p->curShieldBuffTime, 1.f);
    EXPECT_FALSE(p->MyTFBody->gameObject().activeSelf());
    // The HP bar is hidden by its scale, not by switching its object off.
    EXPECT_EQ(p->MyHPTF->transform().localScale(), Vector3::zero());
    const int hp = p->curHp;
    // Without the shield, being hidden is what has to stop the hit.
    p->curShieldBuffTime = 0.f;
    p->SetReceiveAttack(50, Vector3::zero());
    EXPECT_EQ(p->curHp, hp);

    p->SetAppear();
    EXPECT_TRUE(p->MyTFBody->gameObject().activeSelf());
    EXPECT_EQ(p->curStateType, Player::StateEnum::Move);
    EXPECT_FALSE(p->IsDisControl);
}
