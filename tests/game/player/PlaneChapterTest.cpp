/*
 * Plays one whole chapter for each plane index and judges it by totals gathered on the way. The
 * callback given to Play samples the object pool during the run, and the checks after Play read
 * what it collected.
 */
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/player/FollowC.h"
#include "game/player/FollowCNormalAttack.h"
#include "tests/game/level/ChapterPlayFixture.h"
#include "tests/support/PoolWatch.h"

#include <optional>
#include <string>

using namespace eng;

namespace {

class PlaneChapterTest : public ChapterPlayFixture, public ::testing::WithParamInterface<int> {
protected:
    // Looks up the template's index by its key, then counts the active objects in that entry; a
    // template the pool has no entry for counts as 0.
    int ShownCopies(const std::string& tpl) const {
        const Pool* pool = data->objectPool.get();
        auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
        if (it == pool->targetDic.end()) return 0;
        int n = 0;
        for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
            if (o && o->activeSelf()) ++n;
        return n;
    }
};

// The first chapter won by the scripted player beside each shipped plane: the plane fights along, survives, and
// its projectiles never pile up in their pools.
TEST_P(PlaneChapterTest, TheScriptedPlayerWinsTheFirstChapterBesideThePlane) {
    const int planeI = GetParam();
    Boot();
    data->curFollowCI = planeI;
    Data::SavePlayer& rec = data->_saveFollowC[static_cast<size_t>(planeI)];
    rec.level = 1;
    // At level 1 full durability is the base plus one level's step, so base 100 and step 20 would
    // give 120.
    if (const Data::PlayerProperty* p = data->GetPlayerProperty(RoleType::T_Plane, planeI))
        rec.MaxHp = rec.Hp = p->BaseHp + p->HpAddWithLevel;
    ScriptedPlayer player;
    // The peak of a single template, not the sum: 5, 3 and 1 shown together count as 5.
    int most = 0;
    // Frames in which the plane's gun put out bullets.
    std::optional<PoolWatch> shots;
    int volleys = 0;
    auto watch = [&] {
        for (const char* t : {"Bullets/PlaneBullet0", "Bullets/PlaneBullet1", "Bullets/PlaneMissile0"})
            most = std::max(most, ShownCopies(t));
        const FollowC* p = FollowC::self;
        // Built once, on the first call that finds the plane, its gun and the pool all present,
        // since the bullet's path is read from the gun.
        if (!shots && p && p->normalAttack && data->objectPool)
            shots.emplace(*data->objectPool, p->normalAttack->bullet.path());
        if (shots && shots->Look() > 0) ++volleys;
    };
    ASSERT_TRUE(Play(0, player, 600.f, watch)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won);
    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->id, planeI);
    EXPECT_FALSE(plane->isDead);
    ASSERT_NE(plane->normalAttack.get(), nullptr);
    EXPECT_GT(volleys, 3) << "the plane fought along";
    EXPECT_LE(most, 12);
}

// Range leaves out its end, so the indices run from 0 to 5 and name the cases Plane0 to Plane5.
INSTANTIATE_TEST_SUITE_P(ShippedPlanes, PlaneChapterTest, ::testing::Range(0, 6),
                         [](const auto& info) { return "Plane" + std::to_string(info.param); });

} // namespace
