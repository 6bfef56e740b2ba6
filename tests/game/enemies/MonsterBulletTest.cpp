#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/Monster3.h"
#include "game/enemies/Monster6.h"
#include "game/enemies/Monster7Bullet.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"

#include <cmath>

using namespace eng;

class MonsterBulletTest : public LevelFixture {
protected:
    void SetUp() override { StartPlayWithoutTargets(); }
    Monster7Bullet* Fire(Vector3 at) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Bullets/Monster7Bullet"), at);
        return go ? go->GetComponent<Monster7Bullet>() : nullptr;
    }
    FollowC* AddPlane(Vector3 at) {
        GameObject* go = w.Create("Plane");
        go->transform().SetPosition(at);
        auto* p = go->AddComponent<FollowC>();
        FollowC::self = p;
        return p;
    }
};

// The shot picks its target once, at launch: the plane while it is there and not merged, else the tank, else the
// last flight's target; its pitch is the angle to the aim point, negative when the aim point is lower.
TEST_F(MonsterBulletTest, AimsOnceAtThePlaneUnlessMergedAndPitchesTowardsIt) {
    Player* tank = Player::self;
    const Vector3 muzzle(0.f, 6.f, tank->transform().position().z + 12.f);
    FollowC* plane = AddPlane(Vector3(0.f, 6.f, tank->transform().position().z + 2.f));

    Monster7Bullet* b = Fire(muzzle);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->obj.get(), plane) << "the plane draws the fire even though the tank is as near";
    EXPECT_NEAR(b->curang, 0.f, 0.01f) << "level with the muzzle: flies flat";
    EXPECT_NEAR(b->transform().forward().z, -1.f, 1e-3f);
    Pool::SetRecycleOrDestroy(&b->gameObject());

    tank->bePlayerCombination = true;
    b = Fire(muzzle);
    EXPECT_EQ(b->obj.get(), tank);
    const Vector3 aim = tank->bodyCenterV3 - muzzle;
    const float want = std::atan2(std::fabs(aim.y), std::fabs(aim.z)) * 57.29578f;
    EXPECT_NEAR(b->curang, -want, 0.05f) << "a lower target pitches the shot down";
    EXPECT_LT(b->transform().forward().y, 0.f);
    tank->bePlayerCombination = false;
    Pool::SetRecycleOrDestroy(&b->gameObject());
    FollowC::self = nullptr;
    Object::Destroy(&plane->gameObject());
}

TEST_F(MonsterBulletTest, FliesThroughAnythingButThePlayerLayerAndHurtsTheTank) {
    RemoveLevelPlane();
    Player* tank = Player::self;
    tank->maxHp = tank->curHp = 1000;
    const float z = tank->transform().position().z;
    GameObject* wall = w.Create("Wall");
    wall->SetLayer(LayerMask::NameToLayer("Scene"));
    wall->transform().SetPosition(Vector3(0.f, 1.f, z + 5.f));
    wall->AddComponent<BoxCollider>()->size = Vector3(4.f, 6.f, 0.5f);
    Monster7Bullet* b = Fire(tank->bodyCenterV3 + Vector3(0.f, 0.f, 10.f));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return !b->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(tank->curHp, 1000 - b->GetHurt());
}

// Monster3 has reached the tank's old place once it stands at or past it on the side it runs to; Monster6 may
// start a charge only once pershoottime has passed since the last one ended, and records where it began.
TEST_F(MonsterBulletTest, DashArrivalAndChargeCooldownGates) {
    GameObject* go = w.Create("m3");
    auto* m3 = go->AddComponent<Monster3>();
    struct Arrive {
        bool right;
        float z, target;
        bool want;
    };
    for (const Arrive& c : {Arrive{false, 5.f, 5.f, true}, Arrive{false, 5.1f, 5.f, false},
                            Arrive{true, 5.f, 5.f, true}, Arrive{true, 4.9f, 5.f, false}}) {
        m3->isfaceRight = c.right;
        m3->dashpos = Vector3(0.f, 0.f, c.target);
        go->transform().SetPosition(Vector3(0.f, 0.f, c.z));
        EXPECT_EQ(m3->isCometoTar(), c.want) << c.right << " " << c.z;
    }

    GameObject* g6 = w.Create("m6");
    g6->transform().SetPosition(Vector3(0.f, 0.f, 30.f));
    auto* m6 = g6->AddComponent<Monster6>();
    m6->pershoottime = 2.f;
    EXPECT_TRUE(m6->setattackpos(false)) << "never charged";
    EXPECT_TRUE(m6->setattackpos(true));
    EXPECT_TRUE(m6->isatting);
    EXPECT_FLOAT_EQ(m6->attackposz, 30.f);
    g6->transform().SetPosition(Vector3(0.f, 0.f, 25.f));
    EXPECT_TRUE(m6->setattackpos(true));
    EXPECT_FLOAT_EQ(m6->attackposz, 30.f) << "a charge under way keeps its start";
    m6->isatting = false;
    m6->lastattacktime = Tool::time;
    EXPECT_FALSE(m6->setattackpos(false));
    w.RunFor(2.1f);
    EXPECT_TRUE(m6->setattackpos(false));
}
