#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/FlyEnemyWave.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/modes/FlyShoot.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"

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

// The fly test level entered with plane 0 and play started; the section waits behind its trigger.
class FlyLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        beforeLevel = [] {
            Data* d = Data::self;
            Data::SavePlayer& rec = d->_saveFollowC[0];
            rec.level = 2;
            if (const Data::PlayerProperty* p = d->GetPlayerProperty(RoleType::T_Plane, 0))
                rec.MaxHp = rec.Hp = p->BaseHp + p->HpAddWithLevel * rec.level;
            d->curFollowCI = 0;
        };
        Enter(0, 5, "TestFly");
        ASSERT_FALSE(HasFatalFailure());
        StartPlay();
        ASSERT_NE(FollowC::self, nullptr);
        for (GameObject* g : Engine::Current()->AllObjects())
            if (g->name() == "FlyShootModel" && g->GetComponent<FlyShootModel>())
                fly = g->GetComponent<FlyShootModel>();
        ASSERT_NE(fly, nullptr);
        seq = fly->flyEnemyWave->GetComponent<FlyEnemyWave>();
    }
    // Puts the tank into the section's trigger and runs until the plane is handed to the player.
    void StartSection() {
        tank()->transform().SetPosition(Vector3(0.f, 0.5f, 10.f));
        ASSERT_TRUE(w.RunUntil([&] { return fly->gameObject().activeSelf(); }, 120)) << w.log().Dump();
        ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Run; }, 900)) << w.log().Dump();
    }
    FlyEnemyWaveCreat* Wave(size_t i) const { return seq->enemyCreatWaves[i].get(); }

    FlyShootModel* fly = nullptr;
    FlyEnemyWave* seq = nullptr;
};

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
