/*
 * Runs the engine on simulated time for tests. Construction fixes the clock and the random seed
 * before the engine exists, and the other ways of running all come down to Step, which moves clock
 * and engine by the same amount. The clock and random source are global, so two worlds alive at
 * once would disturb each other.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <thread>

void RegisterGameTypes();

TestWorld::TestWorld(TestWorldOptions options) : options_(std::move(options)) {
    eng::Clock::SetFake(options_.now);
    eng::Random::InitState(options_.seed);
    eng::EngineConfig config;
    config.assetsDir = options_.assetsDir;
    config.dataDir = data_.path() / "data";
    engine_ = std::make_unique<eng::Engine>(config);
    RegisterGameTypes();
}

TestWorld::~TestWorld() {
    // The engine goes first, so its shutdown still sees the fake clock.
    engine_.reset();
    eng::Clock::UseSystem();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run in the frame reads that frame's time.
        eng::Clock::Advance(options_.step);
        engine_->Step(options_.step);
    }
}

void TestWorld::RunFor(float seconds) {
    // Rounds to the nearest frame: 0.5 s at 1/60 gives 30. Even a zero wait runs one.
    const int frames = static_cast<int>(seconds / options_.step + 0.5f);
    Step(frames < 1 ? 1 : frames);
}

bool TestWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Asks once more, since the last step may have met the condition.
    return done();
}

bool TestWorld::RunUntilReal(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        Step();
        // Leaves the timer threads room to run.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

eng::GameObject* TestWorld::Create(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent);
}

eng::GameObject* TestWorld::Instantiate(const std::string& prefabPath, eng::Transform* parent) {
    return eng::GameObject::Instantiate(prefabPath, parent);
}

bool TestWorld::LoadScene(const std::string& name, int maxFrames) {
    auto op = eng::SceneManager::LoadSceneAsync(name);
    // A load refused at once returns without stepping a frame.
    if (op->failed()) return false;
    RunUntil([&] { return op->isDone(); }, maxFrames);
    return op->isDone() && !op->failed();
}
