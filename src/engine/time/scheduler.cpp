/*
 * Runs coroutines across frames. Start takes over a routine, gives it a pooled state and runs it
 * to its first wait; an awaiter that must wait records its condition through Park, and RunPhase
 * polls the parked routines in start order and resumes those that are ready. Step does each resume
 * and passes a routine that has ended to Finish, which gives the state back and wakes a routine
 * that awaited it. Ended coroutine frames are kept by size for later routines.
 */
#include "engine/time/scheduler.hpp"

#include <algorithm>
#include <array>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

Scheduler& Scheduler::Current() {
    return World::Current().Routines();
}

// Routine.

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy(); // never started
}

// An exception ends the routine as a normal end does: it is reported, the coroutine goes on to its
// final suspend, and Step finds it done and wakes whoever awaited it.
void Routine::promise_type::unhandled_exception() noexcept {
    ReportException(state ? state->host.Resident() : nullptr, state && !state->name.empty() ? state->name : "routine");
}

bool RoutineHandle::IsRunning() const {
    return World::Exists() && Scheduler::Current().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (World::Exists())
        Scheduler::Current().Stop(*this);
}

RoutineHandle StartRoutine(Component& host, Routine routine, std::string_view name) {
    return Scheduler::Current().Start(&host, std::move(routine), name);
}

void StopRoutine(Component& host, std::string_view name) {
    Scheduler::Current().StopHost(host, name, false);
}

void StopAllRoutines(Component& host) {
    if (World::Exists())
        Scheduler::Current().StopHost(host);
}

// The handle is filled through the pointer before the first step, not from what Start returns: a
// routine that restarts its own slot in that step would otherwise have the newer handle
// overwritten by its own. With a null host the new routine is dropped unstarted.
void RoutineSlot::Restart(Component* host, Routine routine) {
    handle_.Stop();
    handle_ = {};
    if (host)
        Scheduler::Current().Start(host, std::move(routine), {}, &handle_);
}

void RoutineSlot::Stop() {
    handle_.Stop();
    handle_ = {};
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler::Current().Park(h.promise().state, condition);
}

bool GoesOnAtOnce(std::coroutine_handle<Routine::promise_type> h) {
    return Scheduler::Current().GoesOnAtOnce(h.promise().state);
}

bool SecondsAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    if ((unscaled ? Now().unscaledTicks : Now().ticks) >= until && GoesOnAtOnce(h))
        return false;
    // The context is this awaiter itself, which lives in the suspended coroutine's frame for as
    // long as the wait is polled.
    Wait{{WaitPhase::Frame,
          [](void* p) {
              auto* self = static_cast<SecondsAwaiter*>(p);
              return (self->unscaled ? Now().unscaledTicks : Now().ticks) >= self->until;
          },
          this}}
        .await_suspend(h);
    return true;
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    Scheduler& s = Scheduler::Current();
    RoutineState* parent = h.promise().state;
    auto* host = static_cast<Component*>(parent->host.Live());
    // A waiter started without a host is no obstacle; only one whose host has gone skips the child
    // and goes on.
    if (parent->hostPointer && !host)
        return false;
    started = s.Start(host, std::move(child), {}, nullptr, parent->late);
    RoutineState* c = s.StateOf(started);
    if (!c)
        return false; // finished without waiting: go straight on
    // Linked both ways: the child's Finish resumes the waiter, and the step mark makes the
    // waiter's Finish kill the child. The wait's own test is always false, so no pass wakes the
    // waiter early.
    c->waiter = parent;
    c->step = true;
    parent->awaiting = c;
    s.Park(parent, {WaitPhase::Frame, [](void*) { return false; }, nullptr, false});
    return true;
}

void HandleAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler& s = Scheduler::Current();
    RoutineState* parent = h.promise().state;
    RoutineState* c = s.StateOf(handle);
    s.Park(parent, {WaitPhase::Frame, [](void*) { return false; }, nullptr, false});
    // A state has room for one waiter, which Finish resumes as soon as the routine ends. The step
    // mark stays unset, so stopping the waiter leaves the routine running.
    if (c && !c->waiter) {
        c->waiter = parent;
        parent->awaiting = c;
    } else {
        // Another routine already waits for it: poll instead.
        parent->wait = {WaitPhase::Frame,
                        [](void* p) { return !static_cast<const HandleAwaiter*>(p)->handle.IsRunning(); },
                        const_cast<HandleAwaiter*>(this), false};
    }
}

float ShortestAngleAt(float from, float to, float t) {
    return LerpAngle(from, to, t);
}

// Scheduler.

RoutineState* Scheduler::Allocate() {
    if (free_.empty()) {
        pool_.push_back(std::make_unique<RoutineState>());
        // Room in the free list for every state there is, so that a routine ending in a frame asks nothing of the
        // heap to give its state back.
        free_.reserve(pool_.capacity());
        free_.push_back(static_cast<std::uint32_t>(pool_.size() - 1));
    }
    const std::uint32_t i = free_.back();
    free_.pop_back();
    RoutineState* s = pool_[i].get();
    // The generation survives the reset, so a handle to the state's last routine cannot match the
    // new one. The index is one above the place in the pool, leaving slot 0 for no routine.
    const std::uint32_t gen = s->generation;
    *s = RoutineState{};
    s->generation = gen;
    s->index = i + 1;
    s->inUse = true;
    return s;
}

RoutineHandle Scheduler::HandleOf(const RoutineState* state) const {
    return state ? RoutineHandle{state->index, state->generation} : RoutineHandle{};
}

// A routine told to stop reads as none at once, though it may still run to its next wait. If slot
// 3 had generation 5, the routine's end makes it 6 and the old handle finds nothing.
RoutineState* Scheduler::StateOf(RoutineHandle h) const {
    if (h.slot_ == 0 || h.slot_ > pool_.size())
        return nullptr;
    RoutineState* s = pool_[h.slot_ - 1].get();
    return s->inUse && s->generation == h.generation_ && !s->stopRequested ? s : nullptr;
}

bool Scheduler::IsRunning(RoutineHandle h) const {
    return StateOf(h) != nullptr;
}

RoutineHandle Scheduler::Start(Component* host, Routine routine, std::string_view name, RoutineHandle* publish,
                               bool late) {
    if (!routine.handle_)
        return {};
    if (host && (!host->Owner().ActiveInHierarchy() || host->IsDestroyPending())) {
        LogWarning("a routine cannot start on {}: the object is inactive", Describe(host));
        return {};
    }
    RoutineState* s = Allocate();
    // The state owns the coroutine from here on; the emptied Routine destroys nothing, and
    // awaiters find the state through the promise.
    s->handle = std::exchange(routine.handle_, {});
    s->handle.promise().state = s;
    s->host = RefBase(host);
    s->hostPointer = host;
    s->late = late;
    s->step = false;
    s->name.assign(name); // the kept state's string, reused
    s->place = order_.size();
    order_.push_back(s);
    Link(s);
    ++live_;
    // Its handle is taken before it runs: a routine that finishes in its first step reads as none at once.
    const RoutineHandle handle = HandleOf(s);
    if (publish)
        *publish = handle;
    if (running_ && running_->stopRequested) {
        // A routine restarting itself: the new one runs beside it, not inside it, so the stack stays flat.
        deferred_.push_back(s);
        return handle;
    }
    Resume(s);
    return handle;
}

bool Scheduler::GoesOnAtOnce(RoutineState* s) {
    if (!s)
        return true;
    if (s->atOnceFrame != frame_) {
        s->atOnceFrame = frame_;
        s->atOnceCount = 0;
    }
    // Up to MostAtOnce goes are granted in a frame. The next is refused with a warning, and later
    // ones in that frame are refused silently.
    if (++s->atOnceCount <= MostAtOnce)
        return true;
    if (s->atOnceCount == MostAtOnce + 1)
        LogWarning("{} went on at once {} times in one frame: it waits for the next",
                   s->name.empty() ? "a routine" : s->name, MostAtOnce);
    return false;
}

void Scheduler::Park(RoutineState* s, const WaitCondition& wait) {
    s->wait = wait;
    s->parkTick = tick_;
    s->parkFrame = frame_;
    s->parked = true;
}

void Scheduler::Resume(RoutineState* s) {
    // Only starts deferred from here on are run; those below the mark belong to an outer Resume.
    // With a mark of 2 and two added, place 2 is taken twice. One killed before its first step is
    // skipped.
    const std::size_t mark = deferred_.size();
    Step(s);
    while (deferred_.size() > mark) {
        RoutineState* d = deferred_[mark];
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(mark));
        if (d->inUse)
            Step(d);
    }
}

void Scheduler::Step(RoutineState* s) {
    RoutineState* outer = std::exchange(running_, s);
    s->parked = false;
    s->running = true;
    s->handle.resume();
    s->running = false;
    running_ = outer;
    // A routine that suspended without parking has nothing to resume it, so it is ended too.
    if (s->handle.done() || s->stopRequested || !s->parked) {
        Finish(s);
    }
}

void Scheduler::Finish(RoutineState* s) {
    if (!s->inUse)
        return;
    RoutineState* waiter = s->waiter;
    // A routine started elsewhere and awaited outlives its waiter; one awaited as a step of it ends with it.
    RoutineState* step = nullptr;
    if (s->awaiting) {
        s->awaiting->waiter = nullptr;
        if (s->awaiting->step)
            step = s->awaiting;
        s->awaiting = nullptr;
    }
    s->handle.destroy();
    s->inUse = false;
    ++s->generation;
    // A hole is left rather than erased, as a pass may be walking the list by index; RunPhase
    // closes it later.
    order_[s->place] = nullptr;
    Unlink(s);
    dirty_ = true;
    --live_;
    free_.push_back(s->index - 1);
    // The waiter goes on within this call, in the same frame, rather than at the next pass.
    if (waiter && waiter->inUse && waiter->awaiting == s) {
        waiter->awaiting = nullptr;
        if (!waiter->running && waiter->parked)
            Resume(waiter);
    }
    if (step)
        Kill(step);
}

void Scheduler::Kill(RoutineState* s) {
    if (!s->inUse)
        return;
    // A coroutine that is executing cannot be destroyed, so it is only marked; Step ends it once
    // it suspends.
    if (s->running) {
        s->stopRequested = true; // it goes on to its next wait, then ends
        return;
    }
    s->waiter = nullptr; // a killed routine wakes nobody
    Finish(s);
}

void Scheduler::Stop(RoutineHandle h) {
    if (RoutineState* s = StateOf(h))
        Kill(s);
}

// A host's routines are linked through their states in start order, from the host's first to its last.
void Scheduler::Link(RoutineState* s) {
    Component* host = s->hostPointer;
    if (!host)
        return;
    s->hostPrev = host->lastRoutine_;
    (host->lastRoutine_ ? host->lastRoutine_->hostNext : host->firstRoutine_) = s;
    host->lastRoutine_ = s;
}

// Where a neighbour is missing, the host's own first or last pointer is mended instead; for a lone
// routine both become null.
void Scheduler::Unlink(RoutineState* s) {
    Component* host = s->hostPointer;
    if (!host)
        return;
    (s->hostPrev ? s->hostPrev->hostNext : host->firstRoutine_) = s->hostNext;
    (s->hostNext ? s->hostNext->hostPrev : host->lastRoutine_) = s->hostPrev;
    s->hostPrev = s->hostNext = nullptr;
}

void Scheduler::StopHost(const Component& host, std::string_view name, bool all) {
    if (!host.firstRoutine_)
        return;
    // Taken first: a killed routine may wake a waiter that starts others on the same host, which stay. A host
    // has a few: they are held in place, and only a crowd goes to the heap.
    constexpr std::size_t Few = 8;
    std::array<RoutineHandle, Few> few;
    std::vector<RoutineHandle> more;
    std::size_t count = 0;
    for (RoutineState* s = host.firstRoutine_; s; s = s->hostNext)
        if (all || s->name == name) {
            if (count < Few)
                few[count] = HandleOf(s);
            else
                more.push_back(HandleOf(s));
            ++count;
        }
    // Handles, not pointers: a routine that an earlier kill already ended is passed over, even if
    // a new one has taken its state.
    auto kill = [&](RoutineHandle h) {
        if (RoutineState* s = StateOf(h))
            Kill(s);
    };
    for (std::size_t i = 0; i < std::min(count, Few); ++i)
        kill(few[i]);
    for (RoutineHandle h : more)
        kill(h);
}

void Scheduler::RunPhase(WaitPhase phase, std::uint64_t tick, bool late) {
    tick_ = tick;
    ++passes_;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = order_[i];
        if (!s || !s->parked || s->running || s->wait.phase != phase || s->awaiting)
            continue;
        if (phase == WaitPhase::Frame && s->late != late)
            continue;
        if (s->parkTick >= tick)
            continue; // waits begun in this pass are for later
        // A next-frame wait begun in frame 20 is passed over by later passes of that frame and can
        // be polled from frame 21.
        if (s->wait.nextFrame && s->parkFrame >= frame_)
            continue;
        bool ready = true;
        if (s->wait.ready) {
            try {
                ready = s->wait.ready(s->wait.context);
            } catch (...) {
                ReportException(s->host.Resident(), s->name.empty() ? "routine" : s->name);
                Kill(s);
                continue;
            }
        }
        // The test can run a caller's code, such as a step of Over, that stops this very routine.
        // Its place is then null, which also tells it from a new routine given the same state.
        if (ready && s->inUse && order_[i] == s)
            Resume(s);
    }
    // Passes can nest, and closing holes would shift places under an outer one, so only the
    // outermost does it. Places are renumbered because Finish clears by them.
    if (--passes_ == 0 && dirty_) {
        std::erase(order_, nullptr);
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i]->place = i;
        dirty_ = false;
    }
}

void Scheduler::Clear() {
    for (RoutineState* s : order_)
        if (s && s->inUse) {
            // Destroyed directly, not through Finish, so no waiter is resumed.
            s->handle.destroy();
            s->inUse = false;
            if (s->host.Resident())
                s->hostPointer->firstRoutine_ = s->hostPointer->lastRoutine_ = nullptr;
            s->hostPrev = s->hostNext = nullptr;
        }
    order_.clear();
    deferred_.clear();
    live_ = 0;
}

// Ended frames are kept by size, 64 bytes a step up to 4 KB, and handed out again; larger ones come from the heap. A
// build with the address sanitizer leaves them to the heap, which then catches a frame used after its end.
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool KeepFrames = false;
#else
constexpr bool KeepFrames = true;
#endif
// Sizes round up to whole steps: 200 bytes fall in class 4, a block of 256. Classes 1 to 63 are
// kept, so a frame of 4032 bytes is and one of 4033 is not.
constexpr std::size_t FrameStep = 64, FrameClasses = 64;
struct KeptFrame {
    KeptFrame* next;
};
struct KeptFrames {
    std::mutex mutex;
    std::array<KeptFrame*, FrameClasses> free{};
};
KeptFrames& Kept() {
    static KeptFrames* kept = new KeptFrames; // never destroyed: routines may end while statics are destroyed
    return *kept;
}
} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = (size + FrameStep - 1) / FrameStep;
    if (!KeepFrames || c >= FrameClasses)
        return ::operator new(size);
    KeptFrames& kept = Kept();
    {
        std::lock_guard lock(kept.mutex);
        if (KeptFrame* f = kept.free[c]) {
            kept.free[c] = f->next;
            return f;
        }
    }
    // Allocated at the full class size, so that the block later fits a frame of any size in its
    // class.
    return ::operator new(c* FrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = (size + FrameStep - 1) / FrameStep;
    if (!KeepFrames || c >= FrameClasses) {
        ::operator delete(frame);
        return;
    }
    KeptFrames& kept = Kept();
    std::lock_guard lock(kept.mutex);
    auto* f = static_cast<KeptFrame*>(frame);
    // The link is written into the ended frame's own memory, so keeping it allocates nothing.
    f->next = kept.free[c];
    kept.free[c] = f;
}

} // namespace Mirrowen::Engine
