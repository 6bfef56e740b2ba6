#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Pool.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace eng;

namespace {

// Calls a test's hook when its object is hidden.
class OnHide : public Behaviour {
public:
    std::function<void()> hook;
    void OnDisable() override {
        if (hook) hook();
    }
};

class PoolHandBackTest : public LevelFixture {};

} // namespace

// A copy counts as free as soon as it is hidden, so a spawn made while it is being hidden can hand it straight
// back out. It must come out as any copy does, with its timed calls.
TEST_F(PoolHandBackTest, ABombHandedOutAgainWhileItIsPutAwayBurstsOnceAsAFreshOneDoes) {
    BootToThePool();
    ASSERT_FALSE(HasFatalFailure());
    const PrefabRef bomb("Effects/Plane/PlaneSkillBomb");
    GameObject* copy = data->objectPool->SetSpawn(bomb, {0, 0, 5});
    ASSERT_NE(copy, nullptr);
    auto* box = copy->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    w.RunFor(0.3f);
    ASSERT_FALSE(box->enabled()) << "a bomb's burst lasts a tenth of a second";

    GameObject* again = nullptr;
    auto* onHide = copy->AddComponent<OnHide>();
    onHide->hook = [&] {
        if (again) return;
        again = data->objectPool->SetSpawn(bomb, {0, 0, 8});
    };
    // The bomb puts itself away when its time is over.
    ASSERT_TRUE(w.RunUntil([&] { return again != nullptr; }, 300));
    ASSERT_EQ(again, copy) << "the pool had another free copy";
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(box->enabled()) << "the second burst opened";
    w.RunFor(0.3f);
    EXPECT_FALSE(box->enabled()) << "the second burst never ended";
    onHide->hook = nullptr; // it outlives this scope until the world goes
}
