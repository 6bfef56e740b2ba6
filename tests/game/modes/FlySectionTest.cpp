#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/FlyEnemyWave.h"
#include "game/modes/FlyEnemyWaveCreat.h"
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
