/*
 * Starts timers and adds event handlers from several threads at once to check that none is lost,
 * doubled or moved out of order. A finished GHandler timer puts its callback into Handler's queue,
 * and the world's frames run that queue on the main thread, one callback per frame. Timers and
 * queue are static, so the fixture empties them before and after each of its tests.
 */
#include "game/sdk/GHandler.h"
#include "game/sdk/Handler.h"
#include "game/sdk/ModuleEvent.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace LAdModule;

namespace {

// The module's timers with real delays, and nothing left over from another test in its queue.
class GHandlerThreadsTest : public ::testing::Test {
protected:
    // The old scale is saved before it is changed, for the destructor to restore. Timers are
    // stopped before the queue is cleared, since a running one could still add to it.
    GHandlerThreadsTest() : scale(GHandler::delayScale()) {
        GHandler::StopAll();
        Handler::ClearQueue();
        GHandler::SetDelayScale(1.0);
        Handler::Instance();
    }
    ~GHandlerThreadsTest() override {
        GHandler::StopAll();
        Handler::ClearQueue();
        GHandler::SetDelayScale(scale);
    }

    TestWorld w;
    double scale;
};

} // namespace

TEST_F(GHandlerThreadsTest, TimersStartedFromManyThreadsAtOnceEachCallBackExactlyOnce) {
    constexpr int kThreads = 8;
    constexpr int kTimersEach = 60;
    constexpr int kTotal = kThreads * kTimersEach;
    // Written only by the callbacks, which run on the main thread.
    std::vector<int> arrived(kTotal, 0);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < kTimersEach; ++i) {
                const int id = t * kTimersEach + i;
                // The handle is dropped at once: the module alone keeps the timer going.
                GHandler::WaitForMillSeconds(1 + i % 3, [&arrived, id] { ++arrived[id]; });
            }
        });
    go = true;
    for (auto& th : threads)
        th.join();

    // Counts timers that arrived at least once, so a doubled one cannot stand in for a lost one;
    // the check per id below finds the doubles.
    auto count = [&] { return std::count_if(arrived.begin(), arrived.end(), [](int n) { return n > 0; }); };
    // One queued callback runs per frame.
    EXPECT_TRUE(w.RunUntilReal([&] { return count() == kTotal; }, 20.0)) << count() << " of " << kTotal << " arrived";
    // Anything queued twice would show within these frames.
    w.RunUntilReal([] { return Handler::QueuedCount() == 0; }, 5.0);
    w.Step(3);
    for (int id = 0; id < kTotal; ++id)
        EXPECT_EQ(arrived[id], 1) << "timer " << id;
}

TEST_F(GHandlerThreadsTest, StopAllFromAnotherThreadLeavesNoCallbackToArriveAfterIt) {
    int arrived = 0;
    // The delay is far longer than the test runs, so no timer ends by itself before StopAll.
    for (int i = 0; i < 50; ++i)
        GHandler::WaitForMillSeconds(60000, [&arrived] { ++arrived; });
    std::thread stopper([] { GHandler::StopAll(); });
    stopper.join();
    w.Step(3);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(Handler::QueuedCount(), 0u);
}

TEST(ModuleEventThreadsTest, HandlersAddedFromManyThreadsAreAllKeptInOrderOfAdding) {
    ModuleEvent<int> event;
    std::vector<std::thread> threads;
    // Each thread fills its own list, so event is the one object they all change.
    std::vector<int> ids[4];
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                ids[t].push_back(event.Add([](int) {}));
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(event.count(), 800);
    for (int i = 0; i < 100; ++i)
        event.Remove(ids[0][i]);
    EXPECT_EQ(event.count(), 700);

    std::vector<int> order;
    ModuleEvent<int> ordered;
    // Each handler marks its value: Invoke(1) gives 11, 12, 13, and without the second handler
    // Invoke(2) gives 21, 23.
    ordered.Add([&](int v) { order.push_back(v * 10 + 1); });
    const int second = ordered.Add([&](int v) { order.push_back(v * 10 + 2); });
    ordered.Add([&](int v) { order.push_back(v * 10 + 3); });
    ordered.Invoke(1);
    ordered.Remove(second);
    ordered.Invoke(2);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 13, 21, 23}));
}
