/*
 * Plays the flying boss through its two phases and checks state, position, sound, faces and the
 * shared level data at each step. The ground copy rolls in, transforms and, once beaten past its
 * threshold, rises and escapes into the fly section; a separate sky copy then fights on a path and
 * dies. The phases are tied together by two counters: the level's live-boss count and the static
 * number of rooms held by escaped copies. Most waits have a time limit, and the order of waits
 * matters, because a state that has passed cannot be waited for again.
 */
#include "game/enemies/BossFly.h"
#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/InitSet.h"
#include "game/core/Pool.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/SpecialEnemy.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/TeachMgr.h"
#include "game/modes/FlyRunPanel.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "tests/game/enemies/BossFlyFixture.h"
#include "tests/game/enemies/SpawnerFixture.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/PoolWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

bool Active(const Ref<GameObject>& o) {
    // An empty reference counts as inactive, so a check for inactive parts also passes when a part
    // is absent.
    return o && o->activeSelf();
}

bool AllActive(const std::vector<Ref<GameObject>>& objs, bool active) {
    // An empty list passes for either value. The content test checks that the boss's arm, leg and
    // wheel lists are filled, which gives these checks their worth.
    return std::all_of(objs.begin(), objs.end(), [active](const Ref<GameObject>& o) { return Active(o) == active; });
}

bool InList(const std::vector<Ref<Biont>>& list, const Biont* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Biont>& r) { return r.get() == b; });
}

int StoryRequests(DialogPath path) {
    // Counts the requests made so far, whether or not a dialogue opened. The list is static, so
    // the tests that count them clear it first.
    return static_cast<int>(std::count_if(PanelStoryDialog::requests.begin(), PanelStoryDialog::requests.end(),
                                          [path](const PanelStoryDialog::Request& r) { return r.path == path; }));
}

std::string FaceOf(const BossFly* boss) {
    // Reads the texture of the first material. Without a renderer, a material or a texture the
    // name is empty, which then fails the comparison instead of crashing.
    const Renderer* r = boss->faceRenderer.get();
    const Texture* t = r ? r->materials.empty() ? nullptr : r->materials.front().mainTexture() : nullptr;
    return t ? t->name : "";
}

// Both suites share one fixture and differ in name alone: a ground test may spawn a sky copy too,
// as the held-room test does.
class BossFlyGround : public BossFlyFixture {};
class BossFlySky : public BossFlyFixture {};

// ---- the ground phase ----

TEST_F(BossFlyGround, RollsInOnWheelsThenTransformsProvokesAndStandsToBeFought) {
    PanelStoryDialog::requests.clear();
    // Kept so that the check below is on the rise of one and not on a fixed total.
    const float bosses = data->curAttackBossNum;
    // The room's boss banner has put the companion tank on standby.
    FollowT::self->setisstandby(true);
    BossFly* boss = SpawnGround(30.f);
    ASSERT_NE(boss, nullptr) << w.log().Dump();
    EXPECT_FLOAT_EQ(data->curAttackBossNum, bosses + 1.f);
    // The ground copy is entered in both live lists, and the escape test expects it gone from
    // both.
    EXPECT_TRUE(InList(data->curGroundEnemyBionts, boss));
    EXPECT_TRUE(InList(data->curSkyEnemyBionts, boss));
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_LandMove);
    EXPECT_TRUE(boss->BeInvincible);
    EXPECT_TRUE(Active(boss->BossCamera));
    EXPECT_TRUE(data->BeBossComeCamera);
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(FollowC::self && FollowC::self->isstandby);
    EXPECT_TRUE(AllActive(boss->WheelTFs, true));
    EXPECT_TRUE(AllActive(boss->ArmTFs, false));
    EXPECT_TRUE(AllActive(boss->LegTFs, false));

    // Hits while it rolls in change nothing.
    const int hp = boss->curHp;
    w.Step(10);
    boss->SetReceiveAttack(100, Vector3::zero());
    EXPECT_EQ(boss->curHp, hp);
    const float z0 = boss->transform().position().z;
    w.Step(10);
    // The boss starts ahead of the tank on +z, so coming closer means a smaller z.
    EXPECT_LT(boss->transform().position().z, z0) << "rolls towards the tank";

    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_LandTransform)) << w.log().Dump();
    // Arrived: the camera is back and the room is shut around the boss.
    const float arrivedZ = boss->transform().position().z;
    // The stop distance is a share of the camera's depth. With a share of 0.5 and a depth of 30
    // the boss may stand at most 15.5 ahead, where the last 0.5 is the test's tolerance.
    EXPECT_LE(arrivedZ - tank()->transform().position().z,
              boss->bossEndPosOfView * CameraMgr::self->TheCameraZArea + 0.5f);
    EXPECT_FALSE(Active(boss->BossCamera));
    EXPECT_FALSE(data->BeBossComeCamera);
    EXPECT_FALSE(tank()->IsDisControl);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_FALSE(FollowT::self->isstandby);
    EXPECT_TRUE(data->bePlayerShieldStartTime);
    EXPECT_TRUE(AllActive(boss->WheelTFs, false));
    EXPECT_TRUE(AllActive(boss->ArmTFs, true));
    EXPECT_TRUE(AllActive(boss->LegTFs, true));
    EXPECT_EQ(Played("E_BossFly_Transform"), 1);
    EXPECT_TRUE(boss->BeInvincible) << "still out of reach while it transforms";

    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Provocation));
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_Provocation");
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_LandIdle));
    EXPECT_FALSE(boss->BeInvincible);
    // GroundInFight waits for this flag together with the standing state, so it must be set by the
    // time the boss first stands.
    EXPECT_TRUE(boss->BeLandGasAgain);
    EXPECT_FALSE(FollowC::self->isstandby);
    EXPECT_EQ(Played("E_BossFly_Provocation"), 0) << "the first provocation is silent";
    EXPECT_EQ(StoryRequests(DialogPath::Path_OrvaneProvocation), 0);

    boss->SetReceiveAttack(100, Vector3::zero());
    // The health was read before the roll-in, so this also shows that the earlier hit and the
    // transformation took nothing off.
    EXPECT_EQ(boss->curHp, hp - 100);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Hurt);
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_Hurt");
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_LandIdle, 2.f)) << "a ground hurt goes back to standing";
}

TEST_F(BossFlyGround, AHitPastTheThresholdStartsTheRiseNotDeathAndTheSectionStarts) {
    PanelStoryDialog::requests.clear();
    BossFly* boss = GroundInFight();
    ASSERT_NE(boss, nullptr) << w.log().Dump();
    // From above the threshold to below zero in one hit: the boss provokes and rises; it does not die.
    boss->SetReceiveAttack(boss->curHp + 50, Vector3::zero());
    EXPECT_FALSE(boss->isDead);
    EXPECT_LE(boss->curHp, 0);
    // The reaction is read without a step in between: the hit itself must switch the state, the
    // invincibility and the controls.
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Provocation);
    EXPECT_TRUE(boss->BeInvincible);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(FollowC::self->isstandby);
    EXPECT_EQ(StoryRequests(DialogPath::Path_OrvaneProvocation), 1);
    // Read again after the crossing, because the next hit is compared with what is left now.
    const int hp = boss->curHp;
    boss->SetReceiveAttack(10, Vector3::zero());
    EXPECT_EQ(boss->curHp, hp) << "invincible from then on";

    // The second provocation speaks, at a tenth of its animation.
    ASSERT_TRUE(RunUntil([&] { return Played("E_BossFly_Provocation") == 1; }, 3.f));
    // The sound must come while the boss is still provoking, not on the way into the next state.
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Provocation);
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_LandGas));
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_Deformation1");
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_LandSky));
    EXPECT_EQ(Played("E_BossFly_Gas"), 1);
    EXPECT_EQ(Played("E_BossFly_ToSky"), 1);
    EXPECT_TRUE(FollowT::self->isstandby) << "the companion tank stays behind";
    // Half a second at 60 steps a second: a rise of more than 3 units means an average above 6
    // units a second.
    const float y0 = boss->transform().position().y;
    w.Step(30);
    EXPECT_GT(boss->transform().position().y, y0 + 3.f) << "rises";

    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyIdle));
    EXPECT_EQ(StoryRequests(DialogPath::Path_FlySky), 1);
    // No dialogue opened, so the boss started the section itself and placed itself at the right of its area.
    EXPECT_EQ(fly->curFlyModelState, FlyModelState::Fly_Start);
    // The boss stands two radii inside the far z edge and is centred in height. With z from -15
    // over 30, y from 0 over 16, a radius of 1 and a height of 4, that gives z = 13 and y = 8 - 2
    // = 6.
    const Vector3 p = boss->transform().position();
    EXPECT_NEAR(p.x, fly->targetPos->position().x, 1e-3f);
    EXPECT_NEAR(p.z, fly->cameraLimitZ + fly->cameraZArea - 2.f * boss->GetCapsuleCollider()->radius, 1e-3f);
    EXPECT_NEAR(p.y, fly->cameraLimitY + fly->cameraYArea * 0.5f - boss->GetCapsuleCollider()->height * 0.5f, 1e-3f);
    EXPECT_FALSE(FollowC::self->isstandby);
    EXPECT_FALSE(hud()->bossHp->gameObject().activeSelf()) << "the gauge is hidden for the section";
    // It waits in the sky until the plane's entry is over, which the section then marks.
    int idleFrames = 0;
    // Counts the frames in which the boss idles while the entry is still running. More than ten
    // shows that it really waits, since a boss that left at once would still satisfy the wait for
    // the flag.
    ASSERT_TRUE(w.RunUntil(
        [&] {
            if (!fly->BeInFlyShootModelOver && boss->curEnemyState == BossFlyState::T_SkyIdle) ++idleFrames;
            return fly->BeInFlyShootModelOver;
        },
        600));
    EXPECT_GT(idleFrames, 10);
    EXPECT_TRUE(FollowC::self->beChangeFlyAniOver && FollowC::self->BeInFlyModelAni);
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyGas, 1.f));
}

TEST_F(BossFlyGround, EscapesOnceThePlaneIsReadyAndHandsTheFlyLayoutToTheHud) {
    // With the tutorials cancelled, the escape ends in the plain handover to the fly layout. The
    // tutorial ending has its own test below.
    if (InitSet::self) InitSet::self->beCancleTeach = true;
    BossFly* boss = GroundInFight();
    ASSERT_NE(boss, nullptr);
    // Read with the boss already counted, so the equal value after the escape means that its room
    // still holds that one.
    const float bosses = data->curAttackBossNum;
    // A hit for exactly the health left is enough to cross the threshold, and on the ground it
    // starts the rise.
    boss->SetReceiveAttack(boss->curHp, Vector3::zero());
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyIdle, 30.f));
    // Set by hand, so the test need not sit through the plane's entry. The boss leaves its sky
    // idle once the flag is up.
    fly->BeInFlyShootModelOver = true;
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyGas, 1.f));
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_Deformation2");
    // The vent: the gas effect shows while the loop plays, then goes.
    ASSERT_TRUE(RunUntil([&] { return boss->gasAni && boss->gasAni->activeSelf(); }, 3.f));
    EXPECT_EQ(boss->transform().eulerAngles().y, 0.f) << "turned to face along the road";
    // Held apart from the boss's own reference, so the same object is looked at after the vent has
    // ended.
    GameObject* gas = boss->gasAni.get();
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Escape, 8.f));
    EXPECT_FALSE(gas->activeSelf());
    EXPECT_EQ(Played("E_BossFly_Escape"), 1);
    EXPECT_TRUE(boss->EscapeEffectTF->gameObject().activeSelf());
    // One child shows that the effect was attached once and not again on later frames.
    EXPECT_EQ(boss->EscapeEffectTF->childCount(), 1);
    EXPECT_TRUE(fly->BrackGroundCamera->activeSelf());
    ASSERT_NE(boss->bossEscapeCameraAni.get(), nullptr);
    GameObject* rig = &boss->bossEscapeCameraAni->gameObject();

    // It flies off in the middle of the rig's shot and is gone at its end.
    const float z0 = boss->transform().position().z;
    Ref<BossFly> b = boss;
    // The watch is set up before the shot ends, so that it sees the effect the handover takes from
    // the pool.
    PoolWatch comeIn(*data->objectPool, FollowC::self->FlyComeInAni.path());
    ASSERT_TRUE(RunUntil([&] { return !b->gameObject().activeSelf(); }, 8.f));
    EXPECT_GT(boss->transform().position().z, z0 + 10.f);
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_FALSE(fly->BrackGroundCamera->activeSelf());
    EXPECT_EQ(PlaneState(), FollowC::StateEnum::FlyShoot_Ready);
    EXPECT_EQ(comeIn.Look(), 1) << "the plane's fly-in effect";
    EXPECT_TRUE(hud()->flyShootPanel->activeSelf());
    EXPECT_EQ(hud()->flyShootPanel->GetComponent<FlyRunPanel>()->flyStartCalls, 1);

    // Gone from both lists; its room stays closed through the section, and is not counted twice.
    EXPECT_FALSE(InList(data->curGroundEnemyBionts, boss));
    EXPECT_FALSE(InList(data->curSkyEnemyBionts, boss));
    // If the count was 1 before the escape it is still 1, and the held-room number records that
    // the sky copy's death must release it.
    EXPECT_FLOAT_EQ(data->curAttackBossNum, bosses);
    EXPECT_EQ(BossFly::escapedRoomBossNum, 1);
}

// In the chapter whose table has the fly tutorial, the escape's end opens it with the section's teaching camera
// instead of handing the fly layout over; the tutorial's own end does that later.
TEST_F(BossFlyGround, WhereTheFlyTutorialIsDueTheEscapeEndsInItsCamera) {
    if (InitSet::self) InitSet::self->beCancleTeach = false;
    // The chapter the tutorial table gives the fly steering step to.
    ASSERT_NE(TeachMgr::self, nullptr);
    // The table numbers chapters from 1 and the selection from 0, so a step given to chapter 5
    // selects 4. This comes before the spawn, so the whole fight runs in that chapter.
    for (const TeachControl& t : TeachMgr::self->teachControl)
        if (t.teachEnum == TeachEnum::Teach_FlyModelMove) data->selectChapterI = t.teachChaperI - 1;
    GameObject* teachCam = w.Create("TeachCamera", &fly->transform());
    // Starts switched off, so finding it on at the end can be put down to the escape.
    teachCam->SetActive(false);
    fly->TeachCamera = teachCam;
    BossFly* boss = GroundInFight();
    ASSERT_NE(boss, nullptr);
    boss->SetReceiveAttack(boss->curHp, Vector3::zero());
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyIdle, 30.f));
    fly->BeInFlyShootModelOver = true;
    // The boss is followed until its object is switched off, which marks the end of the escape in
    // both endings.
    Ref<BossFly> b = boss;
    PoolWatch comeIn(*data->objectPool, FollowC::self->FlyComeInAni.path());
    ASSERT_TRUE(RunUntil([&] { return !b->gameObject().activeSelf(); }, 20.f));
    EXPECT_TRUE(teachCam->activeSelf());
    EXPECT_NE(PlaneState(), FollowC::StateEnum::FlyShoot_Ready);
    EXPECT_EQ(comeIn.Look(), 0) << "no fly-in effect";
}

// ---- the sky phase ----

TEST_F(BossFlySky, FliesInAfterTheWarningAndThenFightsOnItsPath) {
    PanelStoryDialog::requests.clear();
    const float bosses = data->curAttackBossNum;
    BossFly* boss = SpawnSky(tank()->transform().position() + Vector3(0.f, 8.f, 8.f));
    ASSERT_NE(boss, nullptr) << w.log().Dump();
    EXPECT_FLOAT_EQ(data->curAttackBossNum, bosses) << "the sky copy does not count in the room";
    EXPECT_TRUE(AllActive(boss->ArmTFs, true));
    EXPECT_TRUE(AllActive(boss->WheelTFs, false));
    EXPECT_TRUE(boss->BeFlyInSky);
    EXPECT_FALSE(boss->BeCanControl);
    EXPECT_TRUE(boss->BeInvincible);
    EXPECT_FALSE(PlaneFlyControl());
    EXPECT_EQ(hud()->flyShootPanel->GetComponent<FlyRunPanel>()->bossWarnCalls, 1);
    const Vector3 held = boss->transform().position();
    // Stops just short of the end of the warning. Together with the one-second wait below, the
    // fight must begin between 1.9 and about 2.9 seconds after the spawn.
    w.RunFor(1.9f);
    EXPECT_FALSE(boss->BeCanControl);
    EXPECT_NEAR((boss->transform().position() - held).magnitude(), 0.f, 1e-3f) << "its path waits for the warning";
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyMove, 1.f));
    EXPECT_FALSE(boss->BeInvincible);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_TRUE(PlaneFlyControl());
    EXPECT_EQ(StoryRequests(DialogPath::Path_OrvaneAppear), 1);
    w.Step(20);
    EXPECT_GT((boss->transform().position() - held).magnitude(), 0.1f) << "moves on its path";
}

TEST_F(BossFlySky, PathPointsCheerThenThrowAndTheCopyGoesBackToItsPath) {
    // The copy is already on its path here, so the cheer and the throw come from the path's points
    // and the test never sets a state itself.
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr) << w.log().Dump();
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Happy1, 10.f));
    // The point's own frame still carries the boss along; from the next on the path holds.
    w.Step();
    const Vector3 held = boss->transform().position();
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Attack1, 3.f));
    EXPECT_NEAR((boss->transform().position() - held).magnitude(), 0.f, 1e-3f) << "the path holds while it cheers";
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_Attack");
    ASSERT_TRUE(boss->AttackControl->gameObject().activeSelf());
    // Each frame's list is compared with the one before, not with the first. An enemy that dies
    // and later returns from the pool under the same address is then counted again. From boss and
    // A to boss, A and B, the sum grows by one.
    std::vector<const Biont*> last;
    for (const auto& r : data->curSkyEnemyBionts)
        last.push_back(r.get());
    int thrown = 0;
    Ref<BossFly> b = boss;
    ASSERT_TRUE(RunUntil(
        [&] {
            std::vector<const Biont*> now;
            for (const auto& r : data->curSkyEnemyBionts) {
                now.push_back(r.get());
                thrown += std::find(last.begin(), last.end(), r.get()) == last.end() ? 1 : 0;
            }
            last = now;
            // Checked after the counting, so enemies that join in the final frame are included.
            return b->curEnemyState == BossFlyState::T_SkyMove;
        },
        10.f));
    // Its hand throw let seven enemies go, in three steps.
    EXPECT_EQ(thrown, 7);
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());
    w.Step(10);
    EXPECT_GT((boss->transform().position() - held).magnitude(), 0.05f) << "back on its path";
}

// The second point of its path asks for the back throw: the back opens, seven enemies leave one after another in
// two steps, the closing animation plays and the boss flies on.
TEST_F(BossFlySky, TheBackThrowOfItsPathLetsEnemiesGoOneByOneAndClosesItsBack) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // The limit is long because the first point's cheer and hand throw are played out before the
    // path reaches this one.
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Attack2, 20.f)) << w.log().Dump();
    // Enemies joining the live sky list, frame by frame (pooled copies come back under the same address).
    std::vector<const Biont*> last;
    for (const auto& r : data->curSkyEnemyBionts)
        last.push_back(r.get());
    int thrown = 0;
    // Both flags latch: the back opens and closes again before the run ends, so looking afterwards
    // would find neither.
    bool backShown = false, ended = false;
    Ref<BossFly> b = boss;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string state = b->myAnimator->GetCurrentAnimatorStateInfo(0).name;
            // The state and the visible back must meet in the same frame, since either alone could
            // be a leftover.
            backShown = backShown || (state == "AttackBack" && b->AttackBackThrowAni->activeSelf());
            ended = ended || state == "AttackEnd";
            std::vector<const Biont*> now;
            for (const auto& r : data->curSkyEnemyBionts) {
                now.push_back(r.get());
                thrown += std::find(last.begin(), last.end(), r.get()) == last.end() ? 1 : 0;
            }
            last = now;
            return b->curEnemyState == BossFlyState::T_SkyMove;
        },
        15.f));
    EXPECT_TRUE(backShown);
    EXPECT_TRUE(ended) << "a back throw closes with its end animation";
    EXPECT_EQ(thrown, 7);
    EXPECT_FALSE(boss->AttackBackThrowAni->activeSelf());
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());
}

TEST_F(BossFlySky, HurtAnimationsAreSpacedAndNeverCutIntoAttacksOrCheers) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    boss->SetReceiveAttack(1, Vector3::zero());
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Hurt);
    EXPECT_EQ(Played("E_BossFly_Hurt"), 1);
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyMove, 1.f));
    boss->SetReceiveAttack(1, Vector3::zero());
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_SkyMove) << "within HurtAniDelayTime of the last one";
    // Lets the spacing from the first hurt run out before the states below are tried.
    w.RunFor(boss->HurtAniDelayTime);

    for (BossFlyState s :
         {BossFlyState::T_Attack1, BossFlyState::T_Attack2, BossFlyState::T_Happy1, BossFlyState::T_Happy2}) {
        // With the spacing timer at zero a hurt animation would be due, so if the state stays as
        // it is, the state itself must be the reason.
        boss->hurtDelayTime = 0.f;
        boss->SetAnimaParam(s);
        const int hp = boss->curHp;
        boss->SetReceiveAttack(1, Vector3::zero());
        // The hit still costs its point of health; what is held back is the change of animation.
        EXPECT_EQ(boss->curHp, hp - 1) << static_cast<int>(s);
        EXPECT_EQ(boss->curEnemyState, s) << static_cast<int>(s);
    }
    // Still the one sound from the first hit: neither the hit inside the spacing nor the four
    // during attacks and cheers added another.
    EXPECT_EQ(Played("E_BossFly_Hurt"), 1);
}

TEST_F(BossFlySky, TheFlySkillTutorialTurnsAttacksIntoCheersThatEndOnThePath) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    hud()->beTeachFlySkill = true;
    // The state is read straight after the call, so the swap from attack to cheer happens in the
    // request itself: Attack1 becomes Happy1 and Attack2 becomes Happy2.
    boss->SetAnimaParam(BossFlyState::T_Attack1);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Happy1);
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Happy2);
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyMove, 3.f));
    // A further second on the path shows that the refused attack was not merely put off.
    w.RunFor(1.f);
    EXPECT_NE(boss->curEnemyState, BossFlyState::T_Attack2);
    hud()->beTeachFlySkill = false;
}

TEST_F(BossFlySky, OnlyTheThirdCheerPlaysTheSecondTaunt) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    hud()->beTeachFlySkill = true;
    std::vector<int> taunts;
    for (int i = 0; i < 4; ++i) {
        // No step runs between the calls, so the counts come from these requests alone. The
        // running totals 0, 0, 1, 1 place the second taunt at i = 2, the third cheer, and show
        // that the fourth does not repeat it.
        boss->SetAnimaParam(i % 2 ? BossFlyState::T_Happy2 : BossFlyState::T_Happy1);
        taunts.push_back(Played("E_BossFly_AttackProvocation2"));
    }
    EXPECT_EQ(taunts, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Played("E_BossFly_AttackProvocation"), 0);
    hud()->beTeachFlySkill = false;
}

TEST_F(BossFlySky, AStateBeyondTheNamesTableIsLoggedAndChangesNothing) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // States count from 1 into 18 names, so 0 and 19 are the nearest values outside on either
    // side, and -3 stands for the negative ones. The boss must keep the state it had.
    for (int bad : {0, 19, -3}) {
        boss->SetAnimaParam(static_cast<BossFlyState>(bad));
        EXPECT_EQ(boss->curEnemyState, BossFlyState::T_SkyMove) << bad;
    }
    EXPECT_NE(w.log().Dump().find("BossFly的动画状态不对"), std::string::npos);
}

// Without its attack control an attack plays its own animation and flies on; without an escape rig the escape
// waits where it is.
TEST_F(BossFlySky, MissingAttackControlOrEscapeRigIsSkipped) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // The plane holds its fire: a hit would turn the boss to its hurt state.
    HoldPlane();
    // The gun is switched off as well, so no shot can cut the attack short.
    if (GameObject* gun = FollowC::self->flyShoot.get()) gun->SetActive(false);
    // The path is ended first, so its points cannot ask for another state while the test sets its
    // own.
    boss->movePathControl->SetPathEnd();
    boss->AttackControl = nullptr;
    boss->SetAnimaParam(BossFlyState::T_Attack1);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Attack1);
    // The boss's state changes with the call, but the animator needs a step or so before it
    // reports the new animation.
    w.Step(2);
    EXPECT_EQ(boss->myAnimator->GetCurrentAnimatorStateInfo(0).name, "Attack1");
    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_SkyMove, 2.f));

    boss->bossEscapeCamera = PrefabRef();
    boss->SetAnimaParam(BossFlyState::T_Escape);
    // Taken after the escape was requested and compared exactly at the end, so even a slight drift
    // fails.
    const Vector3 at = boss->transform().position();
    w.RunFor(2.f);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_Escape);
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(boss->transform().position(), at);
}

TEST_F(BossFlySky, DamagePositionHugsTheBodyFromTheCameraSide) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    const Vector3 c = boss->bodyCenterV3;
    const float h = boss->GetCapsuleCollider()->height, r = boss->GetCapsuleCollider()->radius;
    struct Case {
        float dy;
        float wantDy;
    };
    // With a height of 4 and a radius of 1, offsets of 0 and 1 are kept, 100 is cut to 3 and -100
    // to -2. The limits differ because the radius is added at the top only.
    for (const Case& k : {Case{0.f, 0.f}, Case{100.f, h * 0.5f + r}, Case{-100.f, -h * 0.5f}, Case{1.f, 1.f}}) {
        // The shot's x and z are far from the body on purpose: the expected x is the centre plus 2
        // and the z is half a radius before the centre, whatever the shot's own values.
        const Vector3 got = boss->GetDamagePosition(Vector3(c.x - 3.f, c.y + k.dy, c.z - 40.f));
        EXPECT_NEAR(got.x, c.x + 2.f, 1e-4f);
        EXPECT_NEAR(got.y, c.y + k.wantDy, 1e-4f) << k.dy;
        EXPECT_NEAR(got.z, c.z - r * 0.5f, 1e-4f);
    }
}

TEST_F(BossFlySky, InTheFifthChapterLowHealthOffersThePlaneAndThenTheSkillTutorialOnce) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // Chapters are selected from 0, so 4 is the fifth.
    data->selectChapterI = 4;
    // Set to an index other than the 4 that the offer is expected to name.
    data->curFollowCI = 0;
    PanelEventRecorder panels;
    const auto offers = [&] { return panels.Count("panel-show", PanelTryUseRole::panelName); };
    const int full = boss->maxHp;
    // The hits add up. With 1000 health they are 100, 150 and 300, leaving 900, 750 and 450:
    // nothing is offered at 900, the plane is offered at 750, and the skill tutorial is marked at
    // 450.
    boss->SetReceiveAttack(static_cast<int>(full * 0.1f), Vector3::zero());
    EXPECT_EQ(offers(), 0);
    EXPECT_FALSE(boss->isUseRobotPlane);
    boss->SetReceiveAttack(static_cast<int>(full * 0.15f), Vector3::zero());
    ASSERT_EQ(offers(), 1);
    EXPECT_EQ(PanelTryUseRole::self->roleType, RoleType::T_Plane);
    EXPECT_EQ(PanelTryUseRole::self->roleI, 4);
    EXPECT_FALSE(PanelTryUseRole::self->buyRole);
    // Declined, so an offer made again would show again.
    PanelTryUseRole::self->BtnBack();
    EXPECT_FALSE(boss->IsTeachSkill);
    boss->SetReceiveAttack(static_cast<int>(full * 0.3f), Vector3::zero());
    EXPECT_TRUE(boss->IsTeachSkill);
    // One more point of damage while health is low, to show that the offer does not come back.
    boss->SetReceiveAttack(1, Vector3::zero());
    EXPECT_EQ(offers(), 1) << "offered once";
}

// ---- dying ----

TEST_F(BossFlySky, DyingSequenceSpinsShrinksAndTakesTheSkyEnemiesWithIt) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    std::vector<SpecialEnemy*> escorts;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Special/SpecialEnemy"),
                                                    tank()->transform().position() + Vector3(0.f, 6.f, 4.f + i));
        escorts.push_back(go->GetComponent<SpecialEnemy>());
    }
    // The same hit that makes the ground copy rise kills the sky copy, which goes into its dying
    // sequence at once.
    boss->SetReceiveAttack(boss->curHp, Vector3::zero());
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_DeadReady);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_EQ(FaceOf(boss), "BossFlyFace_DeadReady");
    // Path points and hits no longer change it.
    boss->SetAnimaParam(BossFlyState::T_Attack1);
    boss->SetAnimaParam(BossFlyState::T_SkyMove);
    EXPECT_EQ(boss->curEnemyState, BossFlyState::T_DeadReady);
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());

    ASSERT_TRUE(RunUntilState(boss, BossFlyState::T_Dead, 8.f)) << w.log().Dump();
    // The sequence number must be back at 0 by the time of death, or the pooled boss's animator
    // would still carry a dying stage.
    EXPECT_EQ(boss->myAnimator->GetInteger("DeadReadyI"), 0);
    for (SpecialEnemy* e : escorts)
        EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_EQ(Played("E_BossFly_Dead"), 1);
    // The bound is loose by design of the check: halfway through, the boss must have shrunk
    // visibly, but no exact curve is asked for.
    w.RunFor(boss->DeadMoveTime * 0.5f);
    EXPECT_LT(boss->transform().localScale().x, 0.9f);
    Ref<BossFly> b = boss;
    ASSERT_TRUE(RunUntil([&] { return !b->gameObject().activeSelf(); }, boss->DeadMoveTime + 1.f));
    EXPECT_FALSE(InList(data->curSkyEnemyBionts, boss));
}

// A special enemy's death takes it out of the live sky list: the boss's death walks a copy, so none is skipped,
// and one that a homing shot has chosen is left alone.
TEST_F(BossFlySky, EveryLiveSpecialEnemyDiesWithTheBossExceptOneBeingTracked) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // Emptied and refilled with the boss, so that the list holds just the boss and the four
    // enemies spawned below.
    data->curSkyEnemyBionts.clear();
    data->curSkyEnemyBionts.emplace_back(boss);
    std::vector<SpecialEnemy*> live;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Special/SpecialEnemy"),
                                                    tank()->transform().position() + Vector3(0.f, 5.f, 3.f + i));
        ASSERT_NE(go, nullptr);
        live.push_back(go->GetComponent<SpecialEnemy>());
    }
    live[2]->BeTrackered = true;
    // Called directly, without the dying sequence, and the results are read with no step in
    // between.
    boss->SetDead();
    // The enemies on both sides of the tracked one must die. Walking the live list by index would
    // skip some: once entry 0 is removed, the next enemy slides into its place and index 1 already
    // points past it.
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(live[i]->gameObject().activeSelf()) << i;
        EXPECT_FALSE(InList(data->curSkyEnemyBionts, live[i])) << i;
    }
    EXPECT_TRUE(live[2]->gameObject().activeSelf());
    EXPECT_TRUE(InList(data->curSkyEnemyBionts, live[2]));
}

// A held room left over from an abandoned level (whose counters were reset at the next entry) does not drive the
// live-boss count below zero when a sky copy dies.
TEST_F(BossFlySky, AStaleHeldRoomDoesNotDriveTheBossCountNegative) {
    BossFly* boss = SkyInFight();
    ASSERT_NE(boss, nullptr);
    // One held room against a count of zero: taking the held boss off without a limit would give
    // -1. The held number must be cleared all the same, or the next death would try again.
    BossFly::escapedRoomBossNum = 1;
    data->curAttackBossNum = 0.f;
    boss->SetDead();
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_EQ(BossFly::escapedRoomBossNum, 0);
}

// The ground copy that escaped leaves its room closed through the fly section; the sky copy's death opens it.
TEST_F(BossFlyGround, TheRoomTheGroundCopyHeldOpensWhenTheSkyCopyDies) {
    if (InitSet::self) InitSet::self->beCancleTeach = true;
    // If this is 0, the count goes to 1 when the ground copy spawns, stays there through the
    // escape and returns to 0 when the sky copy dies.
    const float before = data->curAttackBossNum;
    BossFly* ground = GroundInFight();
    ASSERT_NE(ground, nullptr);
    ground->SetReceiveAttack(ground->curHp, Vector3::zero());
    ASSERT_TRUE(RunUntilState(ground, BossFlyState::T_SkyIdle, 30.f));
    fly->BeInFlyShootModelOver = true;
    Ref<BossFly> g = ground;
    ASSERT_TRUE(RunUntil([&] { return !g->gameObject().activeSelf(); }, 20.f));
    EXPECT_FLOAT_EQ(data->curAttackBossNum, before + 1.f) << "held shut during the section";

    // The sky copy does not add itself to the count, so the one being held is still the ground
    // copy's.
    BossFly* sky = SkyInFight();
    ASSERT_NE(sky, nullptr);
    sky->SetReceiveAttack(sky->curHp, Vector3::zero());
    ASSERT_TRUE(RunUntilState(sky, BossFlyState::T_Dead, 8.f));
    EXPECT_FLOAT_EQ(data->curAttackBossNum, before);
    EXPECT_EQ(BossFly::escapedRoomBossNum, 0);
}

} // namespace

namespace {

// The last room of a chapter whose boss is the flying boss: the room places the ground copy, which escapes into
// the fly section; the room stays shut meanwhile and ends once the sky copy has died.
class BossFlyRoom : public SpawnerFixture {
protected:
    // The base comes first, because building the fly section reads the player's position. A fatal
    // failure inside the base returns from the base alone, so it is checked here before going on.
    void SetUp() override {
        SpawnerFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // Static, so it is reset for each test just as BossFlyFixture does.
        BossFly::escapedRoomBossNum = 0;
        fly = MakeFlySection(w);
        if (InitSet::self) InitSet::self->beCancleTeach = true;
    }
    bool Run(const std::function<bool()>& done, float seconds) {
        // The room's own waves come round while its boss lives; they are cleared as they come.
        return w.RunUntil(
            [&] {
                // Runs before the condition, so each check sees the room after its wave has been
                // cleared.
                KillAll();
                return done();
            },
            static_cast<int>(seconds * 60.f));
    }
    FlyShootModel* fly = nullptr;
};

TEST_F(BossFlyRoom, TheRoomHeldByTheEscapedGroundCopyEndsWhenTheSkyCopyDies) {
    GameObject* spot = w.Create("BossSpot");
    spot->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 2.5f, 30.f));
    EnemyCreat::BossClass boss{PrefabRef("Enemys/Bosses/BossFly"), &spot->transform()};
    EnemyCreat* room = Room(EnemyCreatType::Lock, {EnemyCreat::Wave{{Entry(Grunt(), 0.5f)}, {boss}}}, true);
    EnterRoom(room);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([&] { return room->isCreatBoss; }, 10.f)) << w.log().Dump();
    BossFly* ground = nullptr;
    // The room spawns the boss itself and hands out no pointer, so it is looked up in the live
    // ground list by its component.
    for (const auto& r : data->curGroundEnemyBionts)
        if (r && r->GetComponent<BossFly>()) ground = r->GetComponent<BossFly>();
    ASSERT_NE(ground, nullptr);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
    EXPECT_EQ(ground->curEnemyState, BossFlyState::T_LandMove) << "the room started its ground phase";

    // Hits are ignored until the boss has transformed and provoked, so the killing blow has to
    // wait for both conditions.
    ASSERT_TRUE(Run([&] { return ground->BeLandGasAgain && !ground->BeInvincible; }, 20.f));
    ground->SetReceiveAttack(ground->curHp, Vector3::zero());
    ASSERT_TRUE(Run([&] { return ground->curEnemyState == BossFlyState::T_SkyIdle; }, 30.f));
    fly->BeInFlyShootModelOver = true;
    Ref<BossFly> g = ground;
    ASSERT_TRUE(Run([&] { return !g->gameObject().activeSelf(); }, 20.f));
    // A second more gives the room time to end, if it were going to, before it is checked to be
    // still shut.
    w.RunFor(1.f);
    EXPECT_FALSE(room->isModeOver) << "shut through the fly section";
    EXPECT_FALSE(data->isGameWin);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);

    // Spawned by hand in place of the fly section's wave. The room knows nothing of this copy and
    // hears of its death through the shared boss count.
    BossFly* sky = SpawnSkyBoss(tank()->transform().position() + Vector3(0.f, 8.f, 8.f));
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(Run([&] { return sky->curEnemyState == BossFlyState::T_SkyMove; }, 6.f));
    sky->SetReceiveAttack(sky->curHp, Vector3::zero());
    // The wait spans the dying sequence, since the count falls at the death itself and not at the
    // last hit.
    ASSERT_TRUE(Run([&] { return room->isModeOver; }, 15.f)) << "boss count " << data->curAttackBossNum;
    EXPECT_TRUE(data->isGameWin);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
}

} // namespace
