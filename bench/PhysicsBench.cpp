#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace eng;

namespace {

constexpr int kMovers = 500;
constexpr int kStatics = 50;
constexpr float kLength = 800.f; // of the level, along z

// Counts what a game script would react to.
class Hits : public Behaviour {
public:
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnTriggerExit(Collider&) override { ++count; }
};

// A side-view level: 40 ground pieces end to end and 10 blocks on them, with 500 small
// triggers (shells, pickups) spread along it, each moving every step.
class Level {
public:
    explicit Level(bool kinematic) {
        EngineConfig config;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.openStore = false;
        engine_ = std::make_unique<Engine>(config);
        for (int i = 0; i < kStatics; ++i) {
            GameObject* go = GameObject::Create("static");
            auto* box = go->AddComponent<BoxCollider>();
            if (i < 40) {
                go->transform().SetPosition({0, -0.5f, (i + 0.5f) * kLength / 40});
                box->size = {4, 1, kLength / 40};
            } else {
                go->transform().SetPosition({0, 1.f, (i - 40 + 0.5f) * kLength / 10});
                box->size = {4, 2, 3};
            }
        }
        uint32_t seed = 7;
        auto rand01 = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kMovers; ++i) {
            GameObject* go = GameObject::Create("mover");
            go->transform().SetPosition({0, rand01() * 3.f, rand01() * kLength});
            if (i % 2) {
                go->AddComponent<SphereCollider>()->radius = 0.3f;
            } else {
                go->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            }
            go->GetComponent<Collider>()->isTrigger = true;
            go->AddComponent<Hits>();
            Rigidbody* rb = nullptr;
            if (kinematic) {
                rb = go->AddComponent<Rigidbody>();
                rb->isKinematic = true;
            }
            movers_.push_back({&go->transform(), rb, (rand01() - 0.5f) * 0.4f});
        }
        world_ = &engine_->Module<PhysicsWorld>();
        world_->Simulate(0.02f);
    }

    // Moves every trigger (back and forth along z) and runs one step with its callbacks.
    void Step() {
        ++frame_;
        const float sign = (frame_ / 50) % 2 ? -1.f : 1.f;
        for (Mover& m : movers_) {
            const Vector3 next = m.t->position() + Vector3(0, 0, m.speed * sign);
            if (m.rb)
                m.rb->MovePosition(next);
            else
                m.t->SetPosition(next);
        }
        world_->Simulate(0.02f);
    }
    PhysicsWorld& world() { return *world_; }

private:
    struct Mover {
        Transform* t;
        Rigidbody* rb;
        float speed;
    };
    std::unique_ptr<Engine> engine_;
    PhysicsWorld* world_ = nullptr;
    std::vector<Mover> movers_;
    int frame_ = 0;
};

// A fight: enemies standing on the ground and shells flying among them, all within a span of
// z (the side view's long axis) and of x (its depth). Layers and the matrix are the game's: the
// player's shells do not meet each other.
class Crowd {
public:
    Crowd(float spanZ, float spanX, int scale) {
        EngineConfig config;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.openStore = false;
        engine_ = std::make_unique<Engine>(config);
        world_ = &engine_->Module<PhysicsWorld>();
        const int player = LayerMask::NameToLayer("Player");
        const int enemy = LayerMask::NameToLayer("Enemy");
        const int scene = LayerMask::NameToLayer("Scene");
        world_->IgnoreLayerCollision(player, player, true);
        uint32_t seed = 11;
        auto rand01 = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        // Ground pieces end to end along the longer side.
        const int grounds = 40 * scale;
        const bool alongZ = spanZ >= spanX;
        for (int i = 0; i < grounds; ++i) {
            GameObject* go = GameObject::Create("ground");
            go->SetLayer(scene);
            auto* box = go->AddComponent<BoxCollider>();
            const float f = (i + 0.5f) / grounds;
            if (alongZ) {
                go->transform().SetPosition({spanX * 0.5f, -0.5f, f * spanZ});
                box->size = {spanX, 1, spanZ / grounds};
            } else {
                go->transform().SetPosition({f * spanX, -0.5f, spanZ * 0.5f});
                box->size = {spanX / grounds, 1, spanZ};
            }
        }
        for (int i = 0; i < 60 * scale; ++i) {
            GameObject* go = GameObject::Create("enemy");
            go->SetLayer(enemy);
            go->transform().SetPosition({rand01() * spanX, 0.5f + rand01() * 2.f, rand01() * spanZ});
            go->AddComponent<BoxCollider>()->size = {0.8f, 1.f, 0.8f};
            Rigidbody* rb = go->AddComponent<Rigidbody>();
            rb->constraints = RigidbodyConstraints::FreezeRotation;
        }
        for (int i = 0; i < 200 * scale; ++i) {
            GameObject* go = GameObject::Create("shell");
            go->SetLayer(player);
            go->transform().SetPosition({rand01() * spanX, 0.2f + rand01() * 3.f, rand01() * spanZ});
            auto* box = go->AddComponent<BoxCollider>();
            box->size = {0.4f, 0.4f, 0.6f};
            box->isTrigger = true;
            go->AddComponent<Hits>();
            Rigidbody* rb = go->AddComponent<Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            shells_.push_back({&go->transform(), (rand01() - 0.5f) * 0.6f, spanZ});
        }
        for (int i = 0; i < 50; ++i)
            world_->Simulate(0.02f); // the enemies land and settle
    }

    // Shells fly along z and come round at the ends, moved by their transforms as the game's are.
    void Step() {
        for (Shell& s : shells_) {
            Vector3 p = s.t->position();
            p.z += s.speed;
            if (p.z > s.span) p.z -= s.span;
            if (p.z < 0.f) p.z += s.span;
            s.t->SetPosition(p);
        }
        world_->Simulate(0.02f);
    }
    PhysicsWorld& world() { return *world_; }

private:
    struct Shell {
        Transform* t;
        float speed;
        float span;
    };
    std::unique_ptr<Engine> engine_;
    PhysicsWorld* world_ = nullptr;
    std::vector<Shell> shells_;
};

void BM_StepMovedByTransform(benchmark::State& state) {
    Level level(false);
    for (auto _ : state)
        level.Step();
    state.counters["contacts"] = static_cast<double>(level.world().contactCount());
}
BENCHMARK(BM_StepMovedByTransform)->Unit(benchmark::kMicrosecond);

void BM_StepKinematic(benchmark::State& state) {
    Level level(true);
    for (auto _ : state)
        level.Step();
    state.counters["contacts"] = static_cast<double>(level.world().contactCount());
}
BENCHMARK(BM_StepKinematic)->Unit(benchmark::kMicrosecond);

// 60 enemies, 200 shells and 40 ground boxes over a whole level, within one screen's width, and
// in one thin slice of z spread along the depth; the last also at twice the count.
void BM_CrowdStep(benchmark::State& state) {
    const float spanZ = static_cast<float>(state.range(0));
    const float spanX = static_cast<float>(state.range(1));
    Crowd crowd(spanZ, spanX, static_cast<int>(state.range(2)));
    for (auto _ : state)
        crowd.Step();
    state.counters["contacts"] = static_cast<double>(crowd.world().contactCount());
}
BENCHMARK(BM_CrowdStep)
    ->ArgNames({"z", "x", "scale"})
    ->Args({800, 4, 1})
    ->Args({20, 4, 1})
    ->Args({20, 4, 2})
    ->Args({1, 200, 1})
    ->Args({1, 200, 2})
    ->Unit(benchmark::kMicrosecond);

void BM_RaycastAlongTheLevel(benchmark::State& state) {
    Level level(false);
    RaycastHit hit;
    for (auto _ : state) {
        bool got = Physics::Raycast({0, 0.2f, 1.f}, {0, 0, 1}, hit, kLength, Physics::kAllLayers,
                                    QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(got);
    }
}
BENCHMARK(BM_RaycastAlongTheLevel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
