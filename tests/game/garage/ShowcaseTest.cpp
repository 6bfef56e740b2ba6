/*
 * Steps a simulated world to check how garage models enter, play their special animation and sound
 * their voice. Most tests boot, open a garage screen, show a model by index and then advance time
 * by the delays stored on that model, so the expected moments follow its data. The animator's
 * current state, its parameters and the model's flags are then compared at each stage. The screen
 * has to be open before the model is shown, because a model created outside it plays no entrance.
 * The last part checks the snowmen and the two showcases that copy models into slots.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/UiSnowMan.h"
#include "tests/game/garage/CarportFixture.h"

#include <vector>

using namespace eng;

namespace {

// Counts events of kind Play only. A sound fired as a one-shot is recorded under another kind, so
// tank 4's test does its own count.
int Heard(const std::string& clip) {
    return AudioRecorder::Get()->Count(clip, AudioEventKind::Play);
}

// Reads the integer parameter that asks for a state, not the state being played. The two can
// differ for a step: tank 4 has the new number here before StateOf reports the new state.
int StateI(const UiRole* role) {
    return role->myAnimator->GetInteger("StateI");
}

} // namespace

class ShowcaseTest : public CarportFixture {
protected:
    // Shows tank i in the garage while a garage screen is open; its entrance starts by itself.
    UiRole* ShowTank(int i) {
        OpenGarageScreen(true);
        ShowGarage(0);
        tanks->ShowChangeRoles(i);
        // One step lets the new model run before its state is read, so callers get a role whose
        // entrance is already under way.
        w.Step();
        return ModelOf(tanks, i);
    }
};

TEST_F(ShowcaseTest, AnEntranceLeadsToTheSpecialAnimationAndItsVoiceEachLockedForAWhile) {
    Boot();
    UiRole* role = ShowTank(1);
    ASSERT_NE(role, nullptr);
    const int special = static_cast<int>(role->specialTankStateEnum);
    EXPECT_TRUE(role->beAppearAni);
    // A tap during the entrance does nothing.
    tanks->ShowSpecialAni();
    EXPECT_FALSE(role->beShowSpecialAni);
    // Half a second in, the appear flag is up while the animator is still in Move. The special
    // follows SpecialAniDelay later, and the extra 0.05 s steps past that moment instead of
    // landing on it.
    w.RunFor(0.5f);
    EXPECT_TRUE(role->beShowAppearAni);
    EXPECT_EQ(StateOf(role), "Move");
    w.RunFor(role->SpecialAniDelay + 0.05f);
    EXPECT_EQ(StateI(role), special);
    EXPECT_NE(StateOf(role), "Move");
    EXPECT_EQ(Heard("E_UI_Tank_1"), 1);

    // Tapped again while locked: nothing.
    w.RunFor(0.5f);
    tanks->ShowSpecialAni();
    EXPECT_EQ(Heard("E_UI_Tank_1"), 1);
    // The special plays once and the model goes back to idle.
    const float len = role->myAnimator->GetCurrentAnimatorStateInfo(0).length;
    w.RunFor(len);
    EXPECT_EQ(StateOf(role), "Move");

    // Once the animation lock is over a tap plays it again, but the voice is still locked.
    ASSERT_LT(role->SpecialDelayTM + 0.2f, role->soundDelayTM);
    // Half a second and the clip length have already passed, so only the rest of the lock is
    // waited for. With a lock of 5 s and a clip of 2 s this runs 2.6 s, which brings the total to
    // 5.1 s.
    w.RunFor(role->SpecialDelayTM - 0.5f - len + 0.1f);
    ASSERT_FALSE(role->beShowSpecialAni);
    tanks->ShowSpecialAni();
    EXPECT_EQ(StateI(role), special);
    EXPECT_EQ(Heard("E_UI_Tank_1"), 1);
    // A full voice delay from here outlasts whatever was left of both locks, as the animation lock
    // is the shorter one.
    w.RunFor(role->soundDelayTM);
    ASSERT_FALSE(role->beShowSpecialAni);
    tanks->ShowSpecialAni();
    EXPECT_EQ(Heard("E_UI_Tank_1"), 2);
}

TEST_F(ShowcaseTest, OutsideTheGarageScreensAModelPlaysNoEntranceAndTheStagedTanksStandInMove) {
    Boot();
    OpenGarageScreen(false);
    // In a garage screen these three tanks play a staged PaQi entrance, so they would show most
    // clearly if one started here by mistake.
    for (int i : {4, 5, 6}) {
        GameObject* go = w.Instantiate("Garage/UiRole_Tank" + std::to_string(i));
        ASSERT_NE(go, nullptr);
        UiRole* role = go->GetComponent<UiRole>();
        // Two seconds is well beyond the half second after which an entrance shows itself in a
        // garage screen.
        w.RunFor(2.f);
        EXPECT_FALSE(role->beShowAppearAni) << i;
        EXPECT_FALSE(role->beAppearAni) << i;
        EXPECT_EQ(StateOf(role), "Move") << i;
        EXPECT_EQ(StateI(role), static_cast<int>(Player::StateEnum::Move)) << i;
    }
}

TEST_F(ShowcaseTest, TheGoldenTankClimbsInAndShakesTheCameraOnce) {
    Boot();
    UiRole* role = ShowTank(5);
    ASSERT_TRUE(role->beHuangJin);
    EXPECT_EQ(StateOf(role), "PaQi");
    EXPECT_FALSE(garage->ShakeCamera->activeSelf());
    const float len = role->myAnimator->GetCurrentAnimatorStateInfo(0).length;
    // TankShakeCameraTime is a fraction of the clip, hence the product with its length. With 0.7
    // and a clip of 2 s the shake is due at 1.4 s, and the checks fall at 1.2 s and 1.5 s.
    w.RunFor(len * (role->TankShakeCameraTime - 0.1f));
    EXPECT_FALSE(garage->ShakeCamera->activeSelf());
    w.RunFor(len * 0.15f);
    EXPECT_TRUE(garage->ShakeCamera->activeSelf());
    EXPECT_TRUE(role->beTank_Shake);
    // The three waits add up to the shake fraction plus 0.35 of the clip, which passes its end
    // when the fraction is above 0.65.
    w.RunFor(len * 0.3f);
    EXPECT_NE(StateOf(role), "PaQi");
}

TEST_F(ShowcaseTest, TheIceSnowTankHoldsTheGarageOnItsFirstSpecialAndRisesAfterItsDrop) {
    Boot();
    UiRole* role = ShowTank(6);
    ASSERT_TRUE(role->beBinXue);
    EXPECT_EQ(StateOf(role), "PaQi");
    GameObject* snow = role->uiSnowManSpawn.get();
    ASSERT_NE(snow, nullptr);
    // The snowmen are spawned along with the tank but stay hidden until snowManAppearTM has run
    // out.
    EXPECT_FALSE(snow->activeSelf());
    w.RunFor(role->snowManAppearTM + 0.05f);
    EXPECT_TRUE(snow->activeSelf());

    // The entrance's special animation stops the garage turning and makes the snowmen cheer.
    w.RunFor(0.5f + role->SpecialAniDelay);
    ASSERT_TRUE(role->beShowSpecialAni);
    EXPECT_FALSE(camera->beRoundSelf);
    for (UiSnowMan* man : snow->GetComponentsInChildren<UiSnowMan>())
        EXPECT_EQ(man->curStateEnum, UiSnowMan::StateEnum::UI);
    // Its end turns the garage again.
    w.RunFor(role->myAnimator->GetCurrentAnimatorStateInfo(0).length + 0.05f);
    EXPECT_EQ(StateOf(role), "Move");
    EXPECT_TRUE(camera->beRoundSelf);

    // The second special keeps the garage turning, unless every special is set to hold it.
    w.RunFor(role->SpecialDelayTM);
    tanks->ShowSpecialAni();
    EXPECT_TRUE(role->beShowSpecialAni);
    EXPECT_TRUE(camera->beRoundSelf);
    // Waits out the animation lock, as a tap during it would be ignored and the camera check would
    // prove nothing.
    w.RunFor(role->SpecialDelayTM + 0.1f);
    role->beSpecialActionStopRound = true;
    tanks->ShowSpecialAni();
    EXPECT_FALSE(camera->beRoundSelf);
    w.RunFor(role->SpecialDelayTM + 0.1f);

    // Dropped in by a browse, it climbs, then rises with a camera shake and goes back to idle.
    tanks->ShowChangeRoles(6);
    w.Step();
    tanks->moveLeftInRoles();
    w.RunFor(role->downTM + 0.05f);
    ASSERT_TRUE(role->beTank7UpAni);
    // Switched off by hand so that the activation awaited below can only come from the rise.
    garage->ShakeCamera->SetActive(false);
    ASSERT_TRUE(w.RunUntil([&] { return StateOf(role) == "Up"; }, 300)) << StateOf(role);
    // The pending flag is used up once the rise plays; from then on the animator's beUp parameter
    // marks it.
    EXPECT_FALSE(role->beTank7UpAni);
    EXPECT_TRUE(role->myAnimator->GetBool("beUp"));
    ASSERT_TRUE(w.RunUntil([&] { return garage->ShakeCamera->activeSelf(); }, 120));
    // The shake is noticed at the end of a step, so the clip may already be a little past the
    // shake fraction.
    EXPECT_GE(role->myAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, role->Tank7ShakeCameraTime);
    ASSERT_TRUE(w.RunUntil([&] { return StateOf(role) != "Up"; }, 300));
    EXPECT_FALSE(role->myAnimator->GetBool("beUp"));
}

TEST_F(ShowcaseTest, APlanePlaysItsSpecialAndLandsBackOnStand) {
    Boot();
    OpenGarageScreen(true);
    ShowGarage(1);
    planes->ShowChangeRoles(2);
    w.Step();
    UiRole* role = ModelOf(planes, 2);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(StateOf(role), "Stand");
    // Planes keep the same timing as tanks: half a second, then the model's own delay, then a
    // small margin.
    w.RunFor(0.5f + role->SpecialAniDelay + 0.05f);
    EXPECT_EQ(StateOf(role), "SpecialStand");
    EXPECT_TRUE(role->myAnimator->GetBool("isspecialstand"));
    EXPECT_EQ(Heard("E_UI_Plane_2"), 1);
    w.RunFor(role->myAnimator->GetCurrentAnimatorStateInfo(0).length + 0.05f);
    EXPECT_EQ(StateOf(role), "Stand");
    EXPECT_FALSE(role->myAnimator->GetBool("isspecialstand"));
}

TEST_F(ShowcaseTest, ASnowmanHopsUpLandsAtItsLandingTimeAndStaysDown) {
    Boot();
    OpenGarageScreen(false);
    GameObject* go = w.Instantiate("Garage/UiRole_Tank6");
    // The argument true includes inactive objects. The snowmen's group is still hidden, so without
    // it the list would be empty and at(0) would throw.
    UiSnowMan* man = go->GetComponentsInChildren<UiSnowMan>(true).at(0);
    man->gameObject().transform().parent()->gameObject().SetActive(true);
    Transform* body = man->myBodyTF.get();
    EXPECT_EQ(man->curStateEnum, UiSnowMan::StateEnum::UP);
    EXPECT_LT(body->localScale().x, 0.1f);
    w.RunFor(man->appearScaleTM + 0.05f);
    EXPECT_NEAR(body->localScale().x, 1.f, 1e-3f);
    ASSERT_TRUE(w.RunUntil([&] { return man->curStateEnum == UiSnowMan::StateEnum::Down; }, 120));
    // Read as the fall begins, this is the height the body comes down from and the upper bound for
    // the mid-fall check.
    const float top = man->disHeight;
    EXPECT_GT(top, 0.5f);
    const Animator* a = man->myAnimator.get();
    ASSERT_TRUE(w.RunUntil([&] { return a->GetCurrentAnimatorStateInfo(0).IsName("Down"); }, 10));
    // downGroundAniTM is a fraction of the Down clip, and half of it is the middle of the fall.
    // With 0.4 the body is checked at 0.2, still in the air, and again from 0.42, on the ground.
    ASSERT_TRUE(w.RunUntil(
        [&] { return a->GetCurrentAnimatorStateInfo(0).normalizedTime >= man->downGroundAniTM * 0.5f; }, 120));
    EXPECT_GT(body->localPosition().y, 0.f);
    EXPECT_LT(body->localPosition().y, top);
    ASSERT_TRUE(w.RunUntil(
        [&] { return a->GetCurrentAnimatorStateInfo(0).normalizedTime >= man->downGroundAniTM + 0.02f; }, 120));
    EXPECT_NEAR(body->localPosition().y, 0.f, 1e-4f);
    w.RunFor(3.f);
    EXPECT_NEAR(body->localPosition().y, 0.f, 1e-4f);
    EXPECT_FALSE(man->bemove);
}

TEST_F(ShowcaseTest, ShowcasesCopyTheModelsOnceAndShowOneByIndex) {
    Boot();
    GameObject* root = w.Create("Showcase");
    // The root stays inactive while the lists are filled, so the showcases start up only once all
    // slots are in place.
    root->SetActive(false);
    auto* tanksCase = root->AddComponent<ShowTanks>();
    auto* planesCase = root->AddComponent<ShowPlanes>();
    for (int i = 0; i < Data::MaxPlayer; ++i) {
        // Each slot is what gets switched on or off, while its Item child is the parent that
        // receives the copied model.
        GameObject* slot = w.Create("Tank" + std::to_string(i), &root->transform());
        GameObject* item = w.Create("Item", &slot->transform());
        tanksCase->uiTanks.emplace_back(&slot->transform());
        tanksCase->tanksItem.emplace_back(&item->transform());
    }
    for (int j = 0; j < Data::MaxFollowC; ++j) {
        GameObject* slot = w.Create("Plane" + std::to_string(j), &root->transform());
        GameObject* item = w.Create("Item", &slot->transform());
        planesCase->uiPlane.emplace_back(&slot->transform());
        planesCase->planesItems.emplace_back(&item->transform());
    }
    root->SetActive(true);
    w.Step();
    ASSERT_EQ(tanksCase->tanks.size(), static_cast<size_t>(Data::MaxPlayer));
    ASSERT_EQ(planesCase->planes.size(), static_cast<size_t>(Data::MaxFollowC));
    // rfind with position 0 tests for a prefix, so a suffix added to the copy's name does no harm.
    EXPECT_EQ(tanksCase->tanks[3]->gameObject().name().rfind("UiRole_Tank3", 0), 0u);
    EXPECT_EQ(tanksCase->tanks[3]->gameObject().GetComponent<UiRole>()->roleI, 3);
    tanksCase->showTanks(3);
    planesCase->showPlanes(4);
    for (int i = 0; i < Data::MaxPlayer; ++i)
        EXPECT_EQ(tanksCase->uiTanks[i]->gameObject().activeSelf(), i == 3);
    for (int j = 0; j < Data::MaxFollowC; ++j)
        EXPECT_EQ(planesCase->uiPlane[j]->gameObject().activeSelf(), j == 4);
    // Showing again copies nothing more.
    tanksCase->showTanks(1);
    // Child 0 of the slot is Item. A second copy made by showing again would raise its child count
    // to 2.
    EXPECT_EQ(tanksCase->uiTanks[1]->GetChild(0)->childCount(), 1);
}

TEST_F(ShowcaseTest, TankFourEntersWithItsOwnCallAndClimb) {
    Boot();
    UiRole* role = ShowTank(4);
    EXPECT_EQ(StateOf(role), "Move");
    auto calls = [] { return AudioRecorder::Get()->Count("E_Role1_5", AudioEventKind::OneShot); };
    EXPECT_EQ(calls(), 0);
    w.RunFor(0.55f);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(StateI(role), static_cast<int>(Player::StateEnum::PaQi));
    // The parameter was set during the last step; the animator needs one more to enter the state.
    w.Step();
    EXPECT_EQ(StateOf(role), "PaQi");
}
