/*
 * Checks tasks, coroutines that end in a result, a cancellation or an exception, and the calls
 * that move work between threads. Waits on frames and game time go forward only as Frames or
 * RunFor steps the world; worker jobs take real time, so the tests that wait for them also sleep
 * between checks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/time/task.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

class Loader : public Behaviour {
public:
    std::vector<std::string> log;
    Task<int> Load(CancellationToken) {
        log.push_back("begun");
        co_await NextFrame();
        log.push_back("frame");
        co_await RealSeconds(0.5f);
        log.push_back("waited");
        co_return static_cast<int>(log.size());
    }
    // The token has no name here, so the body cannot ask it anything: a cancellation has to reach
    // the task from outside the body and end the long wait itself.
    Task<void> Forever(CancellationToken) {
        for (;;)
            co_await Seconds(100);
    }
};
MW_COMPONENT(Loader, Behaviour);

Task<void> Fails() {
    co_await NextFrame();
    throw std::runtime_error("nobody saw this");
}

// Both tasks are already running when they arrive, so their waits overlap: 3 frames and 1 frame
// take 3 together, not 4.
Task<int> Add(Task<int> a, Task<int> b) {
    co_return co_await a + co_await b;
}

Task<int> Later(int value, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

using Tasks = Testing::WorldTest;

TEST_F(Tasks, StartAtOnceAndOutliveTheirComponentAndScene) {
    Scene& room = world.CreateScene("Room");
    world.SetActiveScene(room);
    auto& loader = Make("Loader").Add<Loader>();
    Task<int> t = loader.Load({});
    EXPECT_EQ(loader.log, std::vector<std::string>{"begun"}); // ran to its first wait inside the call
    world.UnloadScene(room);
    Frames(1);
    EXPECT_EQ(loader.log.back(), "frame"); // the memory is kept while its task runs
    EXPECT_FALSE(t.IsDone());
    RunFor(0.55f);
    ASSERT_TRUE(t.IsDone());
    // The size of the log at the end: begun, frame, waited.
    EXPECT_EQ(t.Result(), 3);
}

TEST_F(Tasks, AwaitingAndAllOf) {
    Task<int> sum = Add(Later(2, 3), Later(5, 1));
    std::vector<Task<int>> many;
    // The tasks take 3, 2 and 1 frames and so end in reverse, yet WhenAll gives the results by
    // their place in the list.
    for (int i = 0; i < 3; ++i)
        many.push_back(Later(i, 3 - i));
    Task<std::vector<int>> all = WhenAll(std::move(many));
    Frames(2);
    EXPECT_FALSE(sum.IsDone());
    EXPECT_FALSE(all.IsDone());
    Frames(1);
    EXPECT_EQ(sum.Result(), 7);
    EXPECT_EQ(all.Result(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Tasks, CancellationBySourceAndByTheOwnersDestruction) {
    auto& loader = Make("Loader").Add<Loader>();
    CancellationSource source;
    Task<void> bySource = loader.Forever(source.Token());
    auto& owner = Make("Owner");
    // This token follows Owner, not the loader whose method runs.
    Task<void> byOwner = loader.Forever(CancellationToken::WhenDestroyed(owner));
    Frames(1);
    source.Cancel();
    Destroy(owner);
    Frames(2); // woken from a long wait, not left in it
    EXPECT_TRUE(bySource.IsCancelled());
    EXPECT_TRUE(byOwner.IsCancelled());
    EXPECT_THROW(bySource.Result(), TaskCancelled);
    EXPECT_TRUE(Errors().empty()); // a cancellation is no failure
}

TEST_F(Tasks, AFailureNobodyAwaitsIsLogged) {
    AllowError("nobody saw this");
    Fails(); // the handle goes at once
    Task<void> kept = Fails();
    Frames(1);
    // Both tasks failed in that frame, but one error is logged: kept still has a handle through
    // which its failure can be seen.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(kept.IsFailed());
    EXPECT_THROW(kept.Result(), std::runtime_error); // seen, so not logged
}

TEST_F(Tasks, WorkerJobsRunOffTheMainThreadAndResumeOnIt) {
    std::thread::id worker;
    bool resumedOnMain = false;
    // The lambda needs a name: a coroutine reads its captures from the lambda object, which must
    // live until the task ends.
    auto body = [&]() -> Task<int> {
        const int v = co_await RunOnWorker([&] {
            worker = std::this_thread::get_id();
            return 41;
        });
        resumedOnMain = IsMainThread();
        co_return v + 1;
    };
    Task<int> t = body();
    for (int i = 0; i < 500 && !t.IsDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 42);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(resumedOnMain);
}

// The jobs still out are counted until they end, so that a caller can tell that the game waits on a worker; work that
// can wait is counted apart, so that a measurement can wait until the workers have settled.
TEST_F(Tasks, WorkerJobsAreCountedUntilTheyEnd) {
    std::atomic<bool> release = false, ran = false;
    // The counts may include jobs begun elsewhere, so the checks are relative to these.
    const int before = WorkerJobsInFlight(), laterBefore = WorkerJobsThatCanWaitInFlight();
    RunOnWorkerThread([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_EQ(WorkerJobsInFlight(), before + 1);
    RunOnWorkerThreadWhenIdle([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ran = true;
    });
    EXPECT_EQ(WorkerJobsInFlight(), before + 1) << "work that can wait is not counted";
    EXPECT_EQ(WorkerJobsThatCanWaitInFlight(), laterBefore + 1);
    release = true;
    // Gives the jobs up to 2000 sleeps of at least 1 ms, about two seconds, to end, so that a
    // stuck job fails the checks below and does not hang this loop.
    for (int i = 0; i < 2000 && (WorkerJobsInFlight() > before || WorkerJobsThatCanWaitInFlight() > laterBefore); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(WorkerJobsInFlight(), before);
    EXPECT_EQ(WorkerJobsThatCanWaitInFlight(), laterBefore);
    EXPECT_TRUE(ran);
}

TEST_F(Tasks, PostsFromAnyThreadRunOnTheMainThreadInOrder) {
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i)
            PostToMainThread([&seen, i] { seen.push_back(i); });
    });
    // Joined before seen is read. The posts only queue the calls, which run on the main thread in
    // the next frame, so seen needs no lock.
    t.join();
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(Tasks, LowPriorityThreadIsJoinedWhenItGoes) {
    std::atomic<int> done = 0;
    {
        LowPriorityThread saver([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = 1;
        });
        EXPECT_TRUE(saver.Joinable());
    }
    // The thread sleeps 20 ms before it sets done, so 1 here means that leaving the block waited
    // for it.
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace Mirrowen::Engine
