// The main thread and the ways other threads reach it.
//
// Engine objects belong to the main thread (the one that made the world). Other threads hand work back through
// PostToMainThread; the frame runs what was posted after resuming routines, in the order posted.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Mirrowen::Engine {

// Any thread: runs `job` on the main thread in the next frame (or in this one, before the frame's task phase).
void PostToMainThread(std::function<void()> job);
bool IsMainThread();
// Runs what was posted so far; the frame calls it.
void RunMainThreadPosts();
// Makes the calling thread the main thread; the world does it when it is made.
void MarkMainThread();

// Blocks the main thread for a while, for the few places that must wait for a worker (saving before quitting).
void SleepMainThread(std::chrono::milliseconds time);

// A thread at low priority that is joined when it goes, so that work it does is never cut short.
class LowPriorityThread {
public:
    LowPriorityThread() = default;
    explicit LowPriorityThread(std::function<void()> work);
    LowPriorityThread(LowPriorityThread&&) noexcept = default;
    LowPriorityThread& operator=(LowPriorityThread&& other) noexcept;
    ~LowPriorityThread() { Join(); }

    bool Joinable() const { return thread_.joinable(); }
    void Join();

private:
    std::thread thread_;
};

// Runs jobs on a small pool of worker threads, started on first use and joined at exit.
void RunOnWorkerThread(std::function<void()> job);
// Jobs given to RunOnWorkerThread that have not finished yet, queued or running.
int WorkerJobsInFlight();
// The same for work that can wait (pictures not shown yet): a worker takes it only when no other job is queued, and
// what is still queued at exit is dropped, so the caller must be able to do the job itself when it needs it done.
void RunOnWorkerThreadWhenIdle(std::function<void()> job);
// Jobs given to RunOnWorkerThreadWhenIdle that have not finished yet; those dropped at exit stay counted.
int WorkerJobsThatCanWaitInFlight();

// Jobs queued on a thread of their own, outside the pool (an advertising network's notifications), that hand what
// they find to the main thread: whoever queues one counts it, and its thread counts it off once it has run. A runner
// that paces the frames itself (the driver) lets them end before the next frame, so that what they post arrives in
// the same frame however busy the machine is.
void CountThreadJobQueued();
void CountThreadJobDone();
int ThreadJobsInFlight();

} // namespace Mirrowen::Engine
