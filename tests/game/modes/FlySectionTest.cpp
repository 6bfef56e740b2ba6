#include "engine/content/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Pool.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/ObjectBase.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/modes/FlyEnemyWave.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/modes/FlyRunPanel.h"
#include "game/modes/FlyShoot.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "tests/game/modes/FlyFixture.h"
#include <algorithm>

using namespace eng;

namespace {

class FlySectionTest : public LevelFixture {
protected:
    FlyShootModel* Section() const {
        for (GameObject* g : Engine::Current()->AllObjects())
            if (g->name() == "FlyShootModel")
                if (FlyShootModel* f = g->GetComponent<FlyShootModel>()) return f;
        return nullptr;
    }
};

// The shipped section template waits switched off in its scene, with its cameras, background and waves in place.
TEST_F(FlySectionTest, TheSectionTemplateLoadsSwitchedOffWithItsPieces) {
    Enter(0, 5, "TestFly");
    FlyShootModel* fly = Section();
    ASSERT_NE(fly, nullptr) << w.log().Dump();
    EXPECT_FALSE(fly->gameObject().activeSelf());
    EXPECT_NE(fly->thisCamera.get(), nullptr);
    EXPECT_NE(fly->targetPos.get(), nullptr);
    EXPECT_NE(fly->brackGround.get(), nullptr);
    EXPECT_NE(fly->flyCloud.get(), nullptr);
    EXPECT_NE(fly->BrackGroundCamera.get(), nullptr);
    ASSERT_NE(fly->flyEnemyWave.get(), nullptr);
    const FlyEnemyWave* seq = fly->flyEnemyWave->GetComponent<FlyEnemyWave>();
    ASSERT_NE(seq, nullptr);
    EXPECT_GE(seq->enemyCreatWaves.size(), 3u);
    for (const auto& wave : seq->enemyCreatWaves) {
        ASSERT_NE(wave.get(), nullptr);
        EXPECT_FALSE(wave->enemyCreats.empty());
        for (const EnemyInitial& e : wave->enemyCreats)
            EXPECT_FALSE(e.movePaths.empty()) << wave->gameObject().name();
    }
}

} // namespace

namespace {

// The trigger starts the section: the tank stays behind, the plane flies up, the section camera takes over, the
// waves come in order and the level is won once the last is over.
TEST_F(FlyLevelTest, TheTriggerHandsTheLevelToThePlaneAndItsWavesInOrderWinIt) {
    Camera* level = CameraMgr::self->thisCamera.get();
    GameObject* trigger = GameObject::Find("FlyTrigger");
    ASSERT_NE(trigger, nullptr);
    const float y0 = FollowC::self->transform().position().y;
    StartSection();
    EXPECT_FALSE(trigger->activeSelf()) << "the trigger fires once";
    EXPECT_TRUE(data->beFlyModel);
    EXPECT_GT(FollowC::self->transform().position().y, y0 + 900.f);
    EXPECT_FALSE(tank()->gameObject().activeSelf()) << "the tank stays behind";
    EXPECT_TRUE(fly->thisCamera->gameObject().activeSelf());
    EXPECT_FALSE(level->gameObject().activeSelf());
    EXPECT_EQ(Camera::main(), fly->thisCamera.get());
    EXPECT_TRUE(fly->flyEnemyWave->activeSelf());
    EXPECT_TRUE(fly->flyCloud->activeSelf());
    EXPECT_TRUE(FollowC::self->flyShoot->activeSelf()) << "the gun fires by itself";
    EXPECT_TRUE(hud()->flyShootPanel->activeSelf());

    // The waves start one after another, each only once the one before is over.
    const size_t n = seq->enemyCreatWaves.size();
    for (size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(w.RunUntil([&] { return Wave(i)->gameObject().activeSelf(); }, 60 * 40)) << "wave " << i;
        if (i > 0) {
            EXPECT_FALSE(Wave(i - 1)->gameObject().activeSelf());
        }
        EXPECT_FALSE(data->isGameWin);
    }
    int most = 0;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            most = std::max(most, FlyEnemyWaveCreat::CurFlyEnemyNum);
            return data->isGameWin;
        },
        60 * 40))
        << w.log().Dump();
    EXPECT_TRUE(Wave(n - 1)->BeCreatWaveOver());
    EXPECT_EQ(FlyEnemyWaveCreat::CurFlyEnemyNum, 0);
}

} // namespace

namespace {

// Waves built in code inside the running section; the shipped sequencer is put away so only they run.
class FlyWaveTest : public FlyLevelTest {
protected:
    void SetUp() override {
        FlyLevelTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        StartQuietSection();
    }
    static EnemyInitial Entry(float next, bool awaitDeath, const char* path = "Paths/FlyPath_Hover") {
        EnemyInitial e;
        e.enemyObj = PrefabRef("Enemys/Fly/FlyEnemy0");
        e.NextTime = next;
        e.beDeadCreat = awaitDeath;
        e.CreatPositionOfViewX = 0.8f;
        e.CreatPositionOfViewY = 0.5f;
        AddMovePath m;
        m.movePath = PrefabRef(path);
        e.movePaths = {m};
        return e;
    }
    FlyEnemyWaveCreat* MakeWave(std::vector<EnemyInitial> entries) {
        GameObject* go = w.Create("TestWave");
        go->SetActive(false);
        FlyEnemyWaveCreat* wave = go->AddComponent<FlyEnemyWaveCreat>();
        wave->enemyCreats = std::move(entries);
        go->SetActive(true);
        return wave;
    }
    std::vector<ObjectBase*> Live() const {
        std::vector<ObjectBase*> out;
        for (const auto& r : FlyEnemyWaveCreat::enemyList)
            if (r)
                if (ObjectBase* o = r->GetComponent<ObjectBase>()) out.push_back(o);
        return out;
    }
};

// An entry that waits for its enemy's death holds back the next one until that enemy is dead, and the next
// entry's delay counts from that moment; a wave is over only once every enemy it made has gone.
TEST_F(FlyWaveTest, AnAwaitedDeathHoldsTheNextSpawnAndTheWaveEndsWhenAllAreGone) {
    HoldFire();
    FlyEnemyWaveCreat* wave = MakeWave({Entry(0.5f, true), Entry(0.f, false)});
    w.Step();
    ASSERT_EQ(FlyEnemyWaveCreat::CurFlyEnemyNum, 1) << w.log().Dump();
    ObjectBase* first = Live()[0];
    // Spawned at its share of the play area, at the plane's depth.
    const Vector3 p = first->transform().position();
    EXPECT_NEAR(p.x, FollowC::self->transform().position().x, 1e-3f);
    EXPECT_GT(p.z, fly->cameraLimitZ + fly->cameraZArea * 0.5f);
    w.RunFor(3.f);
    EXPECT_EQ(FlyEnemyWaveCreat::CurFlyEnemyNum, 1) << "the second waits for the first's death";
    first->SetReceiveAttack(first->curHp + 1, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    ASSERT_FALSE(first->gameObject().activeSelf()) << "a killed fly enemy goes at once";
    w.RunFor(0.3f);
    EXPECT_EQ(wave->curEnemyCreatIndex, 1) << "the delay counts from the death";
    ASSERT_TRUE(w.RunUntil([&] { return wave->curEnemyCreatIndex == 2; }, 60));
    EXPECT_FALSE(wave->BeCreatWaveOver());
    // Whatever stays in the list holds the wave; an enemy put away (flown out) counts as gone like a killed one.
    for (int i = 0; i < 120 && !wave->BeCreatWaveOver(); ++i) {
        for (ObjectBase* o : Live())
            o->gameObject().SetActive(false);
        w.Step();
    }
    EXPECT_TRUE(wave->BeCreatWaveOver());
    EXPECT_EQ(FlyEnemyWaveCreat::CurFlyEnemyNum, 0);
    EXPECT_TRUE(FlyEnemyWaveCreat::enemyList.empty());
}

// The sequencer holds back the next wave and the win while the plane is down, and a wait of 0 starts the next
// wave in the first frame after the previous one is over.
TEST_F(FlyWaveTest, TheSequencerWaitsForBothVehiclesAndAZeroWaitStartsAtOnce) {
    HoldFire();
    GameObject* holder = w.Create("TestSequencer");
    holder->SetActive(false);
    FlyEnemyWave* s = holder->AddComponent<FlyEnemyWave>();
    FlyEnemyWaveCreat* a = MakeWave({Entry(0.f, false, "Paths/FlyPath_Wave")});
    FlyEnemyWaveCreat* b = MakeWave({Entry(0.f, false, "Paths/FlyPath_Wave")});
    a->gameObject().SetActive(false);
    b->gameObject().SetActive(false);
    a->waitTime = 0.5f;
    b->waitTime = 0.f;
    s->enemyCreatWaves = {a, b};
    holder->SetActive(true);

    FollowC::self->isDead = true;
    w.RunFor(1.f);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "no wave while the plane is down";
    FollowC::self->isDead = false;
    w.RunFor(0.4f);
    EXPECT_FALSE(a->gameObject().activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return a->gameObject().activeSelf(); }, 30));
    // The first wave ends as its enemy is put away.
    ASSERT_TRUE(w.RunUntil(
        [&] {
            for (ObjectBase* o : Live())
                o->gameObject().SetActive(false);
            return a->BeCreatWaveOver();
        },
        120));
    w.Step();
    EXPECT_TRUE(b->gameObject().activeSelf()) << "a wait of 0 starts the next wave at once";
    EXPECT_FALSE(a->gameObject().activeSelf());
    FollowC::self->isDead = true;
    for (int i = 0; i < 60; ++i) {
        for (ObjectBase* o : Live())
            o->gameObject().SetActive(false);
        w.Step();
    }
    EXPECT_TRUE(b->BeCreatWaveOver());
    EXPECT_FALSE(data->isGameWin) << "the win waits for the plane";
    FollowC::self->isDead = false;
    w.Step();
    EXPECT_TRUE(data->isGameWin);
}

// The plane's gun hits an enemy at its height: the hit hurts it, fills the rage gauge and, in the end, kills it.
TEST_F(FlyWaveTest, TheFlyGunsBulletsHurtAnEnemyAheadAndFillTheRage) {
    FollowC* plane = FollowC::self;
    const Vector3 pp = plane->transform().position();
    GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Fly/FlyEnemy0"), pp + Vector3(0.f, -0.5f, 9.f));
    ASSERT_NE(go, nullptr);
    ObjectBase* e = go->GetComponent<ObjectBase>();
    AddMovePath hover;
    hover.movePath = PrefabRef("Paths/FlyPath_Hover");
    go->GetComponent<MovePathControl>()->SetInit({hover});
    const int hp = e->curHp;
    const int rage = plane->angryvalue;
    ASSERT_TRUE(w.RunUntil([&] { return e->curHp < hp; }, 120)) << w.log().Dump();
    EXPECT_GT(plane->angryvalue, rage);
    EXPECT_EQ(hp - e->curHp, plane->GetDamage()) << "one bullet, the plane's damage";
    ASSERT_TRUE(w.RunUntil([&] { return e->isDead || !go->activeSelf(); }, 600));
}

// A section controller that is missing is reported and nothing starts; a section started again asks for its
// escape story again, once per start.
TEST_F(FlyLevelTest, AMissingSectionIsReportedAndTheEscapeStoryIsAskedOncePerStart) {
    fly->gameObject().SetName("Elsewhere");
    ChapterMgr::self->ShowFlyShootModel();
    EXPECT_TRUE(w.log().Contains("当前场景中么有飞行模式，请检查"));
    EXPECT_FALSE(data->beFlyModel);
    fly->gameObject().SetName("FlyShootModel");
    auto escapes = [] {
        return std::count_if(
            PanelStoryDialog::requests.begin(), PanelStoryDialog::requests.end(),
            [](const PanelStoryDialog::Request& r) { return r.path == DialogPath::Path_OrvaneEscape; });
    };
    PanelStoryDialog::requests.clear();
    StartSection();
    ASSERT_FALSE(HasFatalFailure());
    w.RunFor(1.f);
    EXPECT_EQ(escapes(), 1);
    EXPECT_TRUE(fly->BeInFlyShootModelOver);
    fly->gameObject().SetActive(false);
    EXPECT_FALSE(data->beFlyModel) << "fly mode ends with the section";
    EXPECT_EQ(FlyShootModel::self, nullptr);
    ChapterMgr::self->ShowFlyShootModel();
    EXPECT_TRUE(fly->gameObject().activeSelf()) << "found while switched off";
    EXPECT_FALSE(fly->BeInFlyShootModelOver);
    ASSERT_TRUE(w.RunUntil([&] { return fly->BeInFlyShootModelOver; }, 600));
    w.RunFor(1.f);
    EXPECT_EQ(escapes(), 2);
}

// The fly HUD's prompts: the start banner shows as the shooting starts and the boss warning when asked for; each
// goes once its clip has played through.
TEST_F(FlyLevelTest, TheFlyPromptsShowWhenAskedAndGoOnceTheirClipHasPlayed) {
    FlyRunPanel* panel = hud()->flyShootPanel->GetComponent<FlyRunPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->flyStart.get(), nullptr);
    ASSERT_NE(panel->flyBossComeWarn.get(), nullptr);
    StartSection();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(panel->flyStartCalls, 1);
    EXPECT_TRUE(panel->flyStart->activeSelf() ||
                panel->flyStartAni->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return !panel->flyStart->activeSelf(); }, 200)) << "the banner goes after its clip";
    hud()->SetFlyBossComeWarn();
    EXPECT_TRUE(panel->flyBossComeWarn->activeSelf());
    w.RunFor(1.f);
    EXPECT_TRUE(panel->flyBossComeWarn->activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return !panel->flyBossComeWarn->activeSelf(); }, 60));
    // Shown again, the prompt plays its clip again from the start.
    hud()->SetFlyBossComeWarn();
    w.RunFor(0.5f);
    EXPECT_TRUE(panel->flyBossComeWarn->activeSelf());
}

} // namespace
