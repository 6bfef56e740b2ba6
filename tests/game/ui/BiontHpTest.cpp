/*
 * Checks the HP bar widget against a real actor, a main camera and the UI camera in a small test
 * world. The fixture builds these in its constructor, and SetUp then stops a test early if one of
 * them did not come up. Most tests bind the bar to the actor, change curHp or the surroundings,
 * step the world and read the bar's images, because the bar polls its actor each frame and is not
 * told of changes. Binding is also the reset: it ends a warning and refills both fills.
 */
#include "game/ui/BiontHp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/Biont.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/ToolUpdate.h"
#include "game/ui/FlashHp.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include "engine/content/Prefab.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

// The game's UI scene and HP bar template, the frame clock, a side-view main camera as the boot scene places
// it, and a tank-sized actor in its view.
class BiontHpTest : public ::testing::Test {
protected:
    // The order matters: the UI root has to run a step before its loader can be found and held,
    // and the camera, tank and bar are made only after UIScene is loaded. Failures show up in
    // SetUp, since a constructor cannot use the ASSERT macros.
    BiontHpTest() {
        w.Create("Data")->AddComponent<Data>();
        w.Create("ToolUpdate")->AddComponent<ToolUpdate>();
        // The UI root lives in the boot scene; here it stands alone, with its start-up loader held.
        w.Instantiate("UI/GameUI");
        w.Step();
        if (UiMgr::self)
            if (Transform* init = UiMgr::self->uiCanvas->transform().Find("InitGame"))
                init->gameObject().SetActive(false);
        // Loads the loader started before it was held run out first.
        w.RunUntil([] { return SceneManager::GetActiveScene().name == "Clear"; }, 600);
        EXPECT_TRUE(w.LoadScene("UIScene"));
        ui = UiMgr::self;
        // After the load, which takes the objects of the scene before it away.
        GameObject* cam = w.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition(Vector3(20.f, 3.f, 0.f));
        cam->transform().SetRotation(Quaternion::Euler(0.f, -90.f, 0.f));
        mainCam = cam->AddComponent<Camera>();
        mainCam->fieldOfView = 40.f;

        GameObject* body = w.Create("Tank");
        body->transform().SetPosition(Vector3(0.f, 0.f, 2.f));
        actor = body->AddComponent<Biont>();
        actor->myTF = &body->transform();
        actor->maxHp = 100;
        actor->curHp = 100;

        GameObject* barObj = w.Instantiate("UI/Widgets/BiontHp");
        if (barObj && ui) barObj->transform().SetParent(&ui->uiCanvas->transform(), false);
        bar = barObj ? barObj->GetComponent<BiontHp>() : nullptr;
        w.Step(1);
    }
    void SetUp() override {
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->UICamera);
        ASSERT_EQ(Camera::main(), mainCam);
        ASSERT_NE(bar, nullptr);
    }

    // The 1.5 is the height above the actor at which the bar stands. With maxHp 100 the default
    // ratio of 0.2 puts the warning at 20 HP.
    void Bind(float warning = 0.2f) { bar->setFatherTF(actor, 1.5f, actor->maxHp, warning); }
    float Fill() const { return bar->HpIma->fillAmount(); }
    float Trail() const { return bar->HpMutipleIma->fillAmount(); }
    // A warning swaps two images: the blinking one is on and the main fill is off. Both halves
    // must hold, so a half-done swap counts as no warning.
    bool Warning() const { return bar->FlashIma->gameObject().activeSelf() && !bar->HpIma->gameObject().activeSelf(); }

    TestWorld w;
    Camera* mainCam = nullptr;
    UiMgr* ui = nullptr;
    Biont* actor = nullptr;
    BiontHp* bar = nullptr;
};

} // namespace

TEST_F(BiontHpTest, TheBootSceneNamesTheBarTemplate) {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_NE(CommonObj::self, nullptr);
    EXPECT_EQ(CommonObj::self->BiontHpObj.path(), "UI/Widgets/BiontHp");
    EXPECT_NE(CommonObj::self->BiontHpObj.get(), nullptr);
}

TEST_F(BiontHpTest, TheBarStandsOverItsActorOnTheScreenAndFollowsIt) {
    Bind();
    // The camera looks along negative x, so z moves the actor sideways on the screen and y moves
    // it up or down.
    for (const Vector3 pos : {Vector3(0.f, 0.f, 2.f), Vector3(0.f, 1.f, -3.f), Vector3(0.f, -0.5f, 5.f)}) {
        actor->transform().SetPosition(pos);
        w.Step(1);
        // The actor is seen by the main camera and the bar by the UI camera, so their world
        // positions cannot be compared. Both are projected to the screen first and must agree
        // within half a unit.
        const Vector3 want = mainCam->WorldToScreenPoint(pos + Vector3(0.f, 1.5f, 0.f));
        const Vector3 got = ui->UICamera->WorldToScreenPoint(bar->transform().position());
        EXPECT_NEAR(got.x, want.x, 0.5f) << pos.z;
        EXPECT_NEAR(got.y, want.y, 0.5f) << pos.z;
        EXPECT_FLOAT_EQ(bar->transform().position().z, 1.f);
    }
}

TEST_F(BiontHpTest, TheFillShowsTheActorsHpRatio) {
    Bind();
    // At 0 the bar is already in its warning, yet the hidden main fill must still carry the ratio.
    for (int hp : {100, 73, 40, 0}) {
        actor->curHp = hp;
        w.Step(1);
        EXPECT_FLOAT_EQ(Fill(), hp / 100.f);
        EXPECT_FLOAT_EQ(bar->tempFillAmount, hp / 100.f);
    }
}

TEST_F(BiontHpTest, WarningStartsAtTheRatioExactlyAndLastsUntilTheBarIsBoundAgain) {
    Bind(0.2f);
    // 21 of 100 is 0.21, just above the ratio of 0.2, so nothing happens. 20 of 100 meets it
    // exactly and must start the warning.
    actor->curHp = 21;
    w.Step(1);
    EXPECT_FALSE(bar->isWarning);
    EXPECT_FALSE(Warning());
    actor->curHp = 20;
    w.Step(1);
    EXPECT_TRUE(bar->isWarning);
    EXPECT_TRUE(Warning());
    EXPECT_EQ(bar->HpIma->sprite.path(), "UI/Widgets/Sprites/HpFillWarning");
    EXPECT_FLOAT_EQ(bar->FlashIma->fillAmount(), 0.2f);

    // Full HP alone does not end the warning. The checks after the new Bind run without a step, so
    // setFatherTF itself must do the whole reset.
    actor->curHp = 100;
    w.Step(3);
    EXPECT_TRUE(Warning());
    Bind(0.2f);
    EXPECT_FALSE(bar->isWarning);
    EXPECT_FALSE(Warning());
    EXPECT_EQ(bar->HpIma->sprite.path(), "UI/Widgets/Sprites/HpFill");
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_FLOAT_EQ(Trail(), 1.f);
}

TEST_F(BiontHpTest, TheBlinkingFillStaysVisibleAtNoHp) {
    Bind(0.2f);
    actor->curHp = 0;
    w.Step(1);
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    // The blinking image has a floor of 0.07, while the main fill goes to a true 0.
    EXPECT_FLOAT_EQ(bar->FlashIma->fillAmount(), 0.07f);
}

TEST_F(BiontHpTest, TheTrailingFillFallsAboutAQuarterASecondAndNeverRises) {
    // A ratio of 0 keeps the warning out of this test, as HP never drops to 0 here.
    Bind(0.f);
    w.Step(30);
    EXPECT_FLOAT_EQ(Trail(), 1.f); // at or below the main fill it stays put
    actor->curHp = 40;
    // Sixty frames of 1/60 s make one second, in which the trail should drop from 1 to about 0.75.
    w.Step(60);
    const float afterOneSecond = Trail();
    EXPECT_GT(1.f - afterOneSecond, 0.2f);
    EXPECT_LT(1.f - afterOneSecond, 0.35f);
    // The way from 1 to 0.4 takes about 2.4 s at that speed, so five seconds in total leave time
    // to settle. The last move may carry the trail slightly below the main fill, by less than a
    // sixtieth.
    w.Step(240);
    EXPECT_LE(Trail(), 0.4f);
    EXPECT_GT(Trail(), 0.4f - 1.f / 60.f - 1e-4f);
    const float settled = Trail();
    // Healing lifts the main fill to 0.9 at once, while the trail, now below it, must not move.
    actor->curHp = 90;
    w.Step(30);
    EXPECT_FLOAT_EQ(Trail(), settled);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
}

TEST_F(BiontHpTest, TheManagersFlagHidesWhatTheBarShowsOnly) {
    Bind();
    // Only the child that holds the visuals is switched off. The bar object stays active, so it
    // can notice the cleared flag and show them again.
    ui->isNonShowHpTF = true;
    w.Step(1);
    EXPECT_FALSE(bar->HpShowTF->gameObject().activeSelf());
    EXPECT_TRUE(bar->gameObject().activeSelf());
    ui->isNonShowHpTF = false;
    w.Step(1);
    EXPECT_TRUE(bar->HpShowTF->gameObject().activeSelf());
}

TEST_F(BiontHpTest, ABarHidesItselfWhenItsActorIsGoneOrNoCameraIsLeft) {
    // Unbound it follows itself and stays.
    w.Step(2);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->WorldBiontTF.get(), &bar->transform());

    Bind();
    Object::Destroy(&actor->gameObject());
    w.Step(2);
    EXPECT_FALSE(bar->gameObject().activeSelf());

    // Shown again by its owner, it hides at once without any camera.
    GameObject* other = w.Create("Enemy");
    auto* enemy = other->AddComponent<Biont>();
    enemy->myTF = &other->transform();
    enemy->maxHp = enemy->curHp = 10;
    // The bar switched itself off when its actor went, so it has to be activated by hand before it
    // can follow another one.
    bar->gameObject().SetActive(true);
    bar->setFatherTF(enemy, 1.f, 10, 0.f);
    // The new actor is alive with full HP, so the missing cameras are the one reason left for
    // hiding.
    mainCam->gameObject().SetActive(false);
    ui->UICamera->gameObject().SetActive(false);
    w.Step(1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(BiontHpTest, ShowingAWarningBarAgainAndAgainKeepsOneBlinkRunning) {
    Bind(0.5f);
    actor->curHp = 10;
    w.Step(1);
    ASSERT_TRUE(Warning());
    Image* flash = bar->FlashIma.get();
    EXPECT_TRUE(Tweens::IsTweening(flash));
    // Counted with one blink running, so a tween added by each of the six shows would raise the
    // later count by six.
    const int running = Tweens::ActiveCount();
    for (int i = 0; i < 6; ++i) {
        bar->gameObject().SetActive(false);
        // Hiding restores opaque white at once, without a step, so the next blink does not start
        // from a half-faded colour.
        EXPECT_EQ(flash->color, Color(1.f, 1.f, 1.f, 1.f));
        bar->gameObject().SetActive(true);
        w.Step(1);
    }
    EXPECT_EQ(Tweens::ActiveCount(), running);
    // Kill returns how many tweens it ended on this image. The blink is gone afterwards, which is
    // why the bar is hidden and shown once more below to start a new one.
    EXPECT_EQ(Tweens::Kill(flash), 1);
    // The blink swings the alpha only.
    bar->gameObject().SetActive(false);
    bar->gameObject().SetActive(true);
    w.RunFor(0.25f);
    EXPECT_LT(flash->color.a, 0.9f);
    EXPECT_FLOAT_EQ(flash->color.r, 1.f);
}
