#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace eng;

namespace {

constexpr int kPlayer = 8;
constexpr int kEnemy = 9;

// Writes every trigger event as (own collider, other collider, kind); each object here has one collider.
class PairLog : public Behaviour {
public:
    using Entry = std::tuple<uint32_t, uint32_t, char>;
    std::vector<Entry>* out = nullptr;
    void OnTriggerEnter(Collider& o) override { Note(o, 'E'); }
    void OnTriggerStay(Collider& o) override { Note(o, 'S'); }
    void OnTriggerExit(Collider& o) override { Note(o, 'X'); }

private:
    void Note(Collider& o, char kind) {
        out->emplace_back(gameObject().GetComponent<Collider>()->uid(), o.uid(), kind);
    }
};

// One physics step with its callbacks.
void Step(TestWorld& w) {
    w.engine().Module<PhysicsWorld>().Simulate(0.02f);
}

struct Body {
    Collider* c;
    Rigidbody* rb; // kinematic, or null for a static collider
};

enum class Layout { Scattered, Cross };

// A crowd of triggers of mixed sizes, moved at random across cell borders every step, over one ground box far
// larger than any cell and reaching into negative coordinates. Scattered: spread through a box. Cross: two dense
// lines, one along x and one along z, so that whichever axis is swept half of them overlap along it.
class PhysicsPairTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        Physics::IgnoreLayerCollision(kPlayer, kPlayer);
        Physics::IgnoreLayerCollision(kEnemy, 0);
        std::mt19937 rng(2024);
        auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        GameObject* ground = w.Create("ground");
        ground->transform().SetPosition({0, -0.5f, -100});
        ground->AddComponent<BoxCollider>()->size = {300, 1, 1500};
        bodies.push_back({ground->GetComponent<Collider>(), nullptr});
        const int n = 320;
        for (int i = 0; i < n; ++i) {
            GameObject* go = w.Create("c" + std::to_string(i));
            go->SetLayer(std::array<int, 3>{0, kPlayer, kEnemy}[static_cast<size_t>(i % 3)]);
            Vector3 pos;
            if (GetParam() == Layout::Scattered)
                pos = {uni(-30, 30), uni(-2, 4), uni(-60, 40)};
            else if (i % 2)
                pos = {uni(-40, 40), uni(-1, 1), uni(-0.3f, 0.3f)};
            else
                pos = {uni(-0.3f, 0.3f), uni(-1, 1), uni(-40, 40)};
            go->transform().SetPosition(pos);
            // Mostly small, a few that span many cells.
            const float size = i % 23 == 0 ? uni(8, 30) : uni(0.2f, 2.5f);
            Collider* c = nullptr;
            if (i % 2) {
                auto* box = go->AddComponent<BoxCollider>();
                box->size = {size, uni(0.2f, 2.f), uni(0.2f, size)};
                c = box;
            } else {
                auto* ball = go->AddComponent<SphereCollider>();
                ball->radius = size * 0.5f;
                c = ball;
            }
            c->isTrigger = true;
            Rigidbody* rb = nullptr;
            if (i % 5 != 0) { // every fifth stays without a body
                rb = go->AddComponent<Rigidbody>();
                rb->isKinematic = true;
                rb->useGravity = false;
            }
            go->AddComponent<PairLog>()->out = &events;
            bodies.push_back({c, rb});
        }
        ground->AddComponent<PairLog>()->out = &events;
        // A few pairs set aside by hand.
        for (int k = 1; k + 7 < n; k += 37)
            Physics::IgnoreCollision(bodies[static_cast<size_t>(k)].c, bodies[static_cast<size_t>(k + 7)].c);
        rng_ = rng;
    }

    // The pairs that must touch now, tested against every other collider.
    std::set<std::pair<uint32_t, uint32_t>> BruteForce() const {
        std::set<std::pair<uint32_t, uint32_t>> out;
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                const Collider* a = bodies[i].c;
                const Collider* b = bodies[j].c;
                if (Physics::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer())) continue;
                if (Physics::GetIgnoreCollision(*a, *b)) continue;
                if (!PhysicsShape::Overlap(a->WorldShape(), b->WorldShape())) continue;
                out.insert({std::min(a->uid(), b->uid()), std::max(a->uid(), b->uid())});
            }
        return out;
    }

    void MoveAll() {
        auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); };
        for (size_t i = 1; i < bodies.size(); ++i) {
            const Vector3 next =
                bodies[i].c->transform().position() + Vector3(uni(-1.5f, 1.5f), uni(-0.5f, 0.5f), uni(-1.5f, 1.5f));
            // Half by their bodies, half by their transforms, as game code does both.
            if (bodies[i].rb && i % 2)
                bodies[i].rb->MovePosition(next);
            else
                bodies[i].c->transform().SetPosition(next);
        }
    }

    std::vector<PairLog::Entry> events; // outlives the world, whose teardown sends exits
    TestWorld w;
    std::vector<Body> bodies;
    std::mt19937 rng_;
};

TEST_P(PhysicsPairTest, EveryTouchingPairIsFoundAndGetsEnterStayAndExitRight) {
    std::set<std::pair<uint32_t, uint32_t>> before;
    int touching = 0, ignoredTouching = 0, changes = 0;
    for (int step = 0; step < 25; ++step) {
        MoveAll();
        events.clear();
        Step(w);
        const auto now = BruteForce();
        std::vector<PairLog::Entry> expected;
        auto both = [&](const std::pair<uint32_t, uint32_t>& p, char kind) {
            expected.emplace_back(p.first, p.second, kind);
            expected.emplace_back(p.second, p.first, kind);
        };
        for (const auto& p : now)
            both(p, before.count(p) ? 'S' : 'E');
        for (const auto& p : before)
            if (!now.count(p)) both(p, 'X');
        std::vector<PairLog::Entry> got = events;
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, expected) << "step " << step;
        touching += static_cast<int>(now.size());
        for (const auto& p : now)
            changes += before.count(p) ? 0 : 1;
        before = now;
    }
    // Pairs the matrix sets aside do touch in this crowd; none of them was heard above.
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j)
            if (Physics::GetIgnoreLayerCollision(bodies[i].c->gameObject().layer(),
                                                 bodies[j].c->gameObject().layer()) &&
                PhysicsShape::Overlap(bodies[i].c->WorldShape(), bodies[j].c->WorldShape()))
                ++ignoredTouching;
    EXPECT_GT(touching, 500);
    EXPECT_GT(changes, 100);
    EXPECT_GT(ignoredTouching, 10);
}

INSTANTIATE_TEST_SUITE_P(Crowds, PhysicsPairTest, ::testing::Values(Layout::Scattered, Layout::Cross),
                         [](const auto& info) { return info.param == Layout::Scattered ? "Scattered" : "Cross"; });

// Small triggers against boxes of any size, near the origin and far out on the negative side.
TEST(PhysicsPairFarTest, HugeAndFarCollidersPairLikeSmallOnes) {
    struct Case {
        const char* name;
        Vector3 bigAt, bigSize, smallAt;
    };
    const Case cases[] = {
        {"huge at the origin", {0, 0, 0}, {5000, 10, 5000}, {2400, 0, -2400}},
        {"far on the negative side", {-1e5f, -50, -2e5f}, {4, 4, 4}, {-1e5f + 1.9f, -50, -2e5f}},
        {"thin and long", {-300, 0, 0}, {0.1f, 0.1f, 900}, {-300, 0, 440}},
    };
    for (const Case& c : cases) {
        std::vector<PairLog::Entry> events;
        TestWorld w;
        GameObject* big = w.Create("big");
        big->transform().SetPosition(c.bigAt);
        big->AddComponent<BoxCollider>()->size = c.bigSize;
        // A crowd of small ones around the origin sets the cells small.
        for (int i = 0; i < 50; ++i) {
            GameObject* go = w.Create("dot");
            go->transform().SetPosition({static_cast<float>(i % 7), 0, static_cast<float>(i / 7)});
            go->AddComponent<SphereCollider>()->radius = 0.2f;
        }
        GameObject* small = w.Create("small");
        small->transform().SetPosition(c.smallAt);
        auto* ball = small->AddComponent<SphereCollider>();
        ball->radius = 0.3f;
        ball->isTrigger = true;
        small->AddComponent<PairLog>()->out = &events;
        Step(w);
        EXPECT_EQ(std::count(events.begin(), events.end(),
                             PairLog::Entry{ball->uid(), big->GetComponent<Collider>()->uid(), 'E'}),
                  1)
            << c.name;
    }
}

} // namespace
