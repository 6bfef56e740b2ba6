#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsShape.h"
#include "game/core/Pool.h"
#include "tests/game/modes/FlyFixture.h"

using namespace eng;

namespace {

// Counts the trigger events its object hears from one other object.
class HeardFrom : public Behaviour {
public:
    const GameObject* other = nullptr;
    int count = 0;
    void OnTriggerEnter(Collider& o) override { Note(o); }
    void OnTriggerStay(Collider& o) override { Note(o); }
    void OnTriggerExit(Collider& o) override { Note(o); }

private:
    void Note(const Collider& o) {
        if (&o.gameObject() == other) ++count;
    }
};

class FlyShotPairTest : public FlyQuietTest {};

// Two of the plane's gun shots from the pool, flying one on top of the other: the shipped layer matrix keeps the
// player's side from meeting itself, so neither hears the other, step after step.
TEST_F(FlyShotPairTest, ThePlanesShotsFlyThroughEachOtherUnheard) {
    ASSERT_TRUE(Physics::GetIgnoreLayerCollision(data->playerLayer, data->playerLayer));
    const Vector3 at = FollowC::self->transform().position() + Vector3(0.f, 0.f, 3.f);
    GameObject* a = data->objectPool->SetSpawn(PrefabRef("Bullets/FlyShootBullet0"), at);
    GameObject* b = data->objectPool->SetSpawn(PrefabRef("Bullets/FlyShootBullet0"), at);
    ASSERT_TRUE(a && b && a != b);
    ASSERT_EQ(a->layer(), data->playerLayer);
    auto* heardByA = a->AddComponent<HeardFrom>();
    heardByA->other = b;
    auto* heardByB = b->AddComponent<HeardFrom>();
    heardByB->other = a;
    int together = 0;
    for (int frame = 0; frame < 20; ++frame) {
        w.Step();
        const Collider* ca = a->GetComponent<Collider>();
        const Collider* cb = b->GetComponent<Collider>();
        if (a->activeInHierarchy() && b->activeInHierarchy() &&
            PhysicsShape::Overlap(ca->WorldShape(), cb->WorldShape()))
            ++together;
    }
    EXPECT_GT(together, 10);
    EXPECT_EQ(heardByA->count, 0);
    EXPECT_EQ(heardByB->count, 0);
}

} // namespace
