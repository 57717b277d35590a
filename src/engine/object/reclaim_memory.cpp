#include "engine/object/reclaim_memory.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/time/main_thread.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Mirrowen::Engine {

namespace {
// Under the address sanitizer the heap is the sanitizer's: the C library's own is never set up, and two first walks of
// it at once, from this thread and a worker, could find it half made.
void Walk() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

// The thread that walks the free lists when asked, at low priority, started on the first ask and joined at exit.
// Asking takes a lock and wakes it; nothing is allocated.
class Reclaimer {
public:
    Reclaimer() : thread_([this] { Run(); }) {}
    ~Reclaimer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.Join();
    }
    void Ask() {
        {
            std::lock_guard lock(mutex_);
            asked_ = true;
        }
        wake_.notify_one();
    }
    unsigned Walks() const { return walks_.load(); }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || asked_; });
            if (stopping_)
                return;
            asked_ = false;
            lock.unlock();
            Walk();
            ++walks_;
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false, stopping_ = false;
    std::atomic<unsigned> walks_ = 0;
    LowPriorityThread thread_; // last: it starts once the rest stands, and is joined first
};

Reclaimer& TheReclaimer() {
    static Reclaimer reclaimer;
    return reclaimer;
}

constexpr bool CanReclaim =
#if defined(__GLIBC__)
    true;
#else
    false;
#endif
} // namespace

bool ReclaimMemory() {
    if (!CanReclaim)
        return false;
    TheReclaimer().Ask();
    return true;
}

unsigned ReclaimedTimes() {
    return TheReclaimer().Walks();
}

} // namespace Mirrowen::Engine
