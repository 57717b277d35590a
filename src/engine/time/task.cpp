/*
 * Parks suspended tasks and resumes them on the frame's task phase. A promise links itself into
 * the runner's list when its coroutine starts and unlinks when the frame is destroyed. Awaiting
 * frames or seconds yields a TaskWait, which appends an entry to waiting_; the runner's phase
 * handler resumes the entries that are due or cancelled, and await_resume then throws if the token
 * is cancelled. Frames still linked when the runner goes are destroyed with it.
 */
#include "engine/time/task.hpp"

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

CancellationToken CancellationToken::WhenDestroyed(const Object& owner) {
    return CancellationToken().OrWhenDestroyed(owner);
}

CancellationToken CancellationToken::OrWhenDestroyed(const Object& owner) const {
    CancellationToken t = *this;
    t.owner_ = RefBase(&owner);
    t.watches_ = true;
    return t;
}

CancellationToken CancellationSource::Token() const {
    CancellationToken t;
    t.flag_ = flag_;
    return t;
}

namespace Detail {

TaskStateBase::~TaskStateBase() {
    if (!error || observed || cancelled)
        return;
    try {
        // Rethrown so that ReportException runs with the failure as the current exception; the
        // catch keeps it from leaving the destructor.
        std::rethrow_exception(error);
    } catch (...) {
        ReportException(owner.Resident(), "task (nobody awaited it)");
    }
}

void TaskPromiseBase::Register() {
    TaskRunner& runner = World::Current().Service<TaskRunner>();
    owner = &runner;
    next = runner.head_;
    if (next)
        next->prev = this;
    runner.head_ = this;
    ++runner.running_;
}

TaskPromiseBase::~TaskPromiseBase() {
    if (prev)
        prev->next = next;
    else
        owner->head_ = next;
    if (next)
        next->prev = prev;
    --owner->running_;
    if (retained)
        retained->Release();
}

void TaskPromiseBase::Keep(Object& object) {
    object.Retain();
    retained = &object;
}

void TaskPromiseBase::unhandled_exception() noexcept {
    base->error = std::current_exception();
    try {
        // Rethrows only to tell a cancellation from a failure. The error is kept in both cases, so
        // an awaiting task still receives TaskCancelled.
        throw;
    } catch (const TaskCancelled&) {
        base->cancelled = true;
    } catch (...) {}
}

TaskWait TaskPromiseBase::await_transform(Wait wait) {
    if (wait.condition.phase != WaitPhase::Frame || wait.condition.ready)
        throw std::logic_error("tasks wait for frames, seconds, workers and other tasks");
    return {TaskWait::Frame, 0, this};
}

TaskWait TaskPromiseBase::await_transform(SecondsAwaiter wait) {
    return {wait.unscaled ? TaskWait::UnscaledTime : TaskWait::GameTime, SecondsOf(wait.until), this};
}

TaskWait TaskPromiseBase::await_transform(RealSeconds wait) {
    // The deadline is absolute: begun at real time 12.0, a wait of 0.5 is due once the clock reads
    // 12.5.
    return {TaskWait::RealTime, Now().realTime + wait.seconds, this};
}

void TaskWait::await_suspend(std::coroutine_handle<> h) {
    promise->owner->waiting_.push_back({h, promise, kind, until, Now().frameCount, false});
}

void TaskWait::await_resume() const {
    promise->ThrowIfCancelled();
}

} // namespace Detail

TaskRunner::TaskRunner(World& world) {
    waiting_.reserve(64);
    world.AddPhaseHandler(FramePhase::Tasks, [this] { Resume(); });
}

TaskRunner::~TaskRunner() {
    // The world is ending: frames still suspended go now, releasing what they kept.
    while (head_)
        head_->self.destroy();
}

void TaskRunner::Resume() {
    if (waiting_.empty())
        return;
    const Clock& c = Now();
    // Waits begun during this pass are for a later frame; each wait costs at least one frame.
    const std::size_t n = waiting_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Waiting& w = waiting_[i];
        if (w.done || w.frame >= c.frameCount)
            continue;
        bool ready = w.promise->token.IsCancelled();
        switch (w.kind) {
        case Detail::TaskWait::Frame:
            ready = true;
            break;
        case Detail::TaskWait::GameTime:
            ready = ready || c.time >= w.until;
            break;
        case Detail::TaskWait::UnscaledTime:
            ready = ready || c.unscaledTime >= w.until;
            break;
        case Detail::TaskWait::RealTime:
            ready = ready || c.realTime >= w.until;
            break;
        }
        if (!ready)
            continue;
        // Marked, and the handle copied, before resuming: a push_back by the task can move the
        // array and leave w dangling.
        w.done = true;
        const std::coroutine_handle<> h = w.handle;
        h.resume(); // may append to the list
    }
    // Erased only after the loop, so indices hold during it; waits added meanwhile are not done
    // and stay.
    std::erase_if(waiting_, [](const Waiting& w) { return w.done; });
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (Task<void>& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // First in vector order, not in time: if task 2 fails in frame 3 and task 0 in frame
            // 9, task 0's error is rethrown. Catching here lets the remaining tasks still be
            // awaited.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace Mirrowen::Engine
