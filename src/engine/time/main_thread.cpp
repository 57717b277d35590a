/*
 * Carries work between threads. Posted jobs gather under a lock and run on the thread that calls
 * RunMainThreadPosts; worker jobs go to a pool with two queues, one of them for work that can
 * wait. At exit the pool raises the closing flag, finishes the jobs that cannot wait and joins its
 * threads. A separate count follows jobs run outside the pool.
 */
#include "engine/time/main_thread.hpp"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/time/closing.hpp"

namespace Mirrowen::Engine {

namespace {
struct PostQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending, running;
    // Holds the first thread to touch the queue until MarkMainThread names another.
    std::thread::id main = std::this_thread::get_id();
};
PostQueue& Posts() {
    static PostQueue queue;
    return queue;
}
} // namespace

void PostToMainThread(std::function<void()> job) {
    PostQueue& q = Posts();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(job));
}

bool IsMainThread() {
    PostQueue& q = Posts();
    std::lock_guard lock(q.mutex);
    return q.main == std::this_thread::get_id();
}

void MarkMainThread() {
    PostQueue& q = Posts();
    std::lock_guard lock(q.mutex);
    q.main = std::this_thread::get_id();
}

void RunMainThreadPosts() {
    PostQueue& q = Posts();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty())
            return;
        // Taken in one swap, so jobs run without the lock and may post again; what they post waits
        // in pending for the next call. A job must not call this function itself, as that would
        // swap the list being walked.
        q.running.swap(q.pending);
    }
    // Both lists keep their capacity, so a steady stream of posts allocates nothing here.
    for (std::function<void()>& job : q.running)
        Guarded(nullptr, "posted job", job);
    q.running.clear();
}

void SleepMainThread(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

// The priority is set from inside the new thread, before the work; the result is not checked, so
// the work runs either way.
LowPriorityThread::LowPriorityThread(std::function<void()> work)
    : thread_([work = std::move(work)] {
          // Per-thread niceness on Linux: the thread's own id as the "process".
          setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
          Guarded(nullptr, "low-priority thread", work);
      }) {}

LowPriorityThread& LowPriorityThread::operator=(LowPriorityThread&& other) noexcept {
    if (this != &other) {
        // Assigning to a std::thread that is still joinable ends the program, so the old work is
        // waited for first.
        Join();
        thread_ = std::move(other.thread_);
    }
    return *this;
}

void LowPriorityThread::Join() {
    // A thread cannot wait for its own end: called from the work itself, this returns at once.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

namespace {
std::atomic<bool> closing = false;
} // namespace

void BeginClosing() {
    closing = true;
}

bool IsClosing() {
    return closing.load();
}

namespace {
class WorkerPool {
public:
    WorkerPool() {
        // Half the hardware threads, from 1 to 4: 6 give 3, 16 give 4, and an unknown count,
        // reported as 0, gives 1.
        const unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < n; ++i)
            threads_.emplace_back([this] { Work(); });
    }
    // Closing first: a worker inside a transfer gives it up within about a second, and the join never waits on a host.
    ~WorkerPool() {
        BeginClosing();
        {
            // Set under the lock, so that no worker between its test and its sleep misses the
            // wake.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }
    void Push(std::function<void()> job, bool canWait) {
        {
            std::lock_guard lock(mutex_);
            // Counted before a worker can see the job, so the count never falls below zero.
            ++(canWait ? laterInFlight_ : inFlight_);
            (canWait ? later_ : jobs_).push_back(std::move(job));
        }
        wake_.notify_one();
    }
    int InFlight() const { return inFlight_.load(); }
    int LaterInFlight() const { return laterInFlight_.load(); }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            bool counted = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty() || !later_.empty(); });
                // On the way out, work that can wait is dropped: whoever still needs it does it itself.
                if (jobs_.empty() && (stopping_ || later_.empty()))
                    return;
                counted = !jobs_.empty();
                std::deque<std::function<void()>>& from = counted ? jobs_ : later_;
                // Moved out here and run after the lock is released, so a slow job holds up no
                // Push.
                job = std::move(from.front());
                from.pop_front();
            }
            Guarded(nullptr, "worker job", job);
            --(counted ? inFlight_ : laterInFlight_);
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    // Jobs that can wait are taken only when no other job is queued.
    std::deque<std::function<void()>> jobs_, later_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    std::atomic<int> inFlight_ = 0, laterInFlight_ = 0;
};
} // namespace

namespace {
WorkerPool& Pool() {
    // Built by whichever pool function is called first, the counts included, so merely asking
    // starts the threads.
    static WorkerPool pool;
    return pool;
}
} // namespace

void RunOnWorkerThread(std::function<void()> job) {
    Pool().Push(std::move(job), false);
}

int WorkerJobsInFlight() {
    return Pool().InFlight();
}

int WorkerJobsThatCanWaitInFlight() {
    return Pool().LaterInFlight();
}

void RunOnWorkerThreadWhenIdle(std::function<void()> job) {
    Pool().Push(std::move(job), true);
}

namespace {
std::atomic<int> threadJobs = 0;
} // namespace

void CountThreadJobQueued() {
    ++threadJobs;
}

void CountThreadJobDone() {
    --threadJobs;
}

int ThreadJobsInFlight() {
    return threadJobs.load();
}

} // namespace Mirrowen::Engine
