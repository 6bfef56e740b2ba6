/*
 * Checks the pieces that let work cross threads: a timer with its own thread, a queue that brings
 * work back to the main thread, and a lock its holder may take again. Background code posts work,
 * and a step of the TestWorld runs it on the main thread. The tests join their threads before
 * reading plain variables those threads wrote, since the join is what orders the write before the
 * read.
 */
#include "engine/device/BackgroundTimer.h"
#include "engine/device/MainThreadQueue.h"
#include "engine/device/RecursiveLock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace eng;

TEST(BackgroundTimerTest, FiresOnItsOwnThreadAndReachesTheMainThreadThroughTheQueue) {
    TestWorld w;
    std::thread::id timerThread;
    int delivered = 0;
    bool deliveredOnMain = false;
    BackgroundTimer timer(1, [&] {
        timerThread = std::this_thread::get_id();
        MainThreadQueue::Post([&] {
            ++delivered;
            deliveredOnMain = MainThreadQueue::IsMainThread();
        });
    });
    // Once this returns the callback has finished, so timerThread can be read without a lock.
    timer.Join();
    EXPECT_TRUE(timer.fired());
    EXPECT_FALSE(timer.pending());
    EXPECT_NE(timerThread, std::this_thread::get_id());
    EXPECT_FALSE(timer.Stop()); // too late
    // The work was posted but sits in the queue until the step below.
    EXPECT_EQ(delivered, 0);
    w.Step();
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(deliveredOnMain);
}

TEST(BackgroundTimerTest, AStoppedTimerNeverFires) {
    // Atomic because the callbacks that change it run on timer threads.
    std::atomic<int> fired{0};
    {
        BackgroundTimer timer(60'000, [&] { ++fired; });
        EXPECT_TRUE(timer.pending());
        EXPECT_TRUE(timer.Stop());
        EXPECT_FALSE(timer.Stop());
        timer.Join(); // the stop wakes the thread at once
        EXPECT_FALSE(timer.pending());
        EXPECT_FALSE(timer.fired());

        // Restarting replaces a pending countdown.
        timer.Start(60'000, [&] { fired += 10; });
        timer.Start(0, [&] { fired += 100; });
        timer.Join();
        EXPECT_EQ(fired, 100);
    }
    {
        // Leaving the scope cancels the countdown, so the total stays at 100.
        BackgroundTimer pending(60'000, [&] { ++fired; }); // destroyed before it is due
    }
    EXPECT_EQ(fired, 100);
}

TEST(BackgroundTimerTest, StopIsSafeFromAnotherThreadAndFromTheCallback) {
    BackgroundTimer timer(60'000, [] {});
    bool stopped = false;
    std::thread other([&] { stopped = timer.Stop(); });
    other.join();
    EXPECT_TRUE(stopped);
    timer.Join();

    // A callback may ask to stop its own timer: it has begun, so there is nothing to prevent.
    bool fromCallback = true;
    // Made empty and started afterwards, so the callback can refer to the timer by name.
    BackgroundTimer self;
    self.Start(0, [&] { fromCallback = self.Stop(); });
    self.Join();
    EXPECT_TRUE(self.fired());
    EXPECT_FALSE(fromCallback);
}

TEST(MainThreadQueueTest, WorkFromManyThreadsRunsNextFrameInPostingOrder) {
    TestWorld w;
    std::vector<int> ran;
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                MainThreadQueue::Post([&, t, i] {
                    // Holds thread and position in one number: 205 is item 5 of thread 2, taken
                    // apart below by dividing by 100. The vector needs no lock, because the posted
                    // work runs on the main thread.
                    ran.push_back(t * 100 + i);
                    allOnMain = allOnMain && MainThreadQueue::IsMainThread();
                });
        });
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThreadQueue::Pending(), 100u);

    w.Step();
    ASSERT_EQ(ran.size(), 100u);
    EXPECT_TRUE(allOnMain);
    // Only the order within one thread is checked, as the threads may interleave freely. Starting
    // at -1 lets item 0 pass as the first.
    std::vector<int> last(4, -1);
    for (int v : ran) {
        EXPECT_GT(v % 100, last[static_cast<size_t>(v / 100)]) << "out of order: " << v;
        last[static_cast<size_t>(v / 100)] = v % 100;
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsAFrameAndAThrowDoesNotStopTheRest) {
    TestWorld w;
    std::vector<std::string> ran;
    MainThreadQueue::Post([&] {
        ran.push_back("a");
        MainThreadQueue::Post([&] { ran.push_back("later"); });
    });
    MainThreadQueue::Post([] { throw std::runtime_error("bad work"); });
    MainThreadQueue::Post([&] { ran.push_back("b"); });
    // Runs "a", the throwing item and "b". The item posted by "a" during this drain is left for
    // the next step.
    w.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(w.log().Count(LogLevel::Error, "bad work"), 1);
    w.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "later"}));
}

TEST(MainThreadQueueTest, WorkLeftWhenTheEngineEndsIsDropped) {
    int ran = 0;
    {
        TestWorld w;
        MainThreadQueue::Post([&] { ++ran; });
    }
    LogCapture log;
    // With no engine alive the post is refused and returns false, and the new engine below starts
    // with an empty queue.
    EXPECT_FALSE(MainThreadQueue::Post([&] { ++ran; }));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no engine running"), 1);
    TestWorld next;
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
    next.Step();
    EXPECT_EQ(ran, 0);
}

TEST(RecursiveLockTest, TheHolderMayRelockAndOthersWait) {
    RecursiveLock lock;
    // The attempt needs a thread of its own, since the holder would succeed. A lock that is gained
    // is released on that same thread.
    auto otherThreadGets = [&] {
        bool got = false;
        std::thread([&] {
            got = lock.try_lock();
            if (got) lock.unlock();
        }).join();
        return got;
    };
    {
        RecursiveLock::Guard outer(lock);
        {
            std::scoped_lock inner(lock); // the same thread again
            EXPECT_FALSE(otherThreadGets());
        }
        // Two holds less one still leaves one, so others stay shut out until the outer guard ends.
        EXPECT_FALSE(otherThreadGets()); // still held once
    }
    EXPECT_TRUE(otherThreadGets());
}
