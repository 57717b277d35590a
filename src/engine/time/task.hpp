// Tasks: coroutines that belong to no frame phase's host. They start at once, always resume on the main thread, and
// outlive their component and its scene.
//
//   Task<int> CountApples(CancellationToken cancel) {
//       co_await NextFrame();
//       co_await RealSeconds(0.5f);                     // wall-clock time, not game time
//       int n = co_await RunOnWorker([] { return 3; }); // on a worker thread; resumes here
//       co_return n;
//   }
//
// A task that is a member of an engine object keeps that object's memory alive while it runs, so `this` stays
// good even after the object is destroyed. A CancellationToken among its parameters cancels it: its next wait (or
// the one it is in) ends by throwing TaskCancelled, and tokens can be tied to an owner's destruction. A task that
// fails with nobody awaiting it is logged when the last handle to it goes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/object/object.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

class World;

class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

// Tells a task to stop. An empty token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    // Cancelled once the object is destroyed.
    static CancellationToken WhenDestroyed(const Object& owner);
    // This token, and also cancelled once the object is destroyed.
    CancellationToken OrWhenDestroyed(const Object& owner) const;
    bool IsCancelled() const { return (flag_ && *flag_) || (watches_ && !owner_.Live()); }

private:
    friend class CancellationSource;
    std::shared_ptr<const bool> flag_;
    RefBase owner_;
    bool watches_ = false;
};

class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<bool>(false)) {}
    void Cancel() { *flag_ = true; }
    bool IsCancelled() const { return *flag_; }
    CancellationToken Token() const;

private:
    std::shared_ptr<bool> flag_;
};

// Waits this much wall-clock time (the clock's real time).
struct RealSeconds {
    float seconds;
};

template <class T = void>
class Task;
class TaskRunner;

namespace Detail {

struct TaskStateBase {
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    RefBase owner; // for the message about a failure nobody saw
    bool done = false;
    bool observed = false;
    bool cancelled = false;
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    ~TaskStateBase();
    void Rethrow() {
        observed = true;
        if (error)
            std::rethrow_exception(error);
    }
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct TaskPromiseBase;

// What a task can wait for besides another task; the runner resumes it in the frame's task phase.
struct TaskWait {
    enum Kind : std::uint8_t { Frame, GameTime, UnscaledTime, RealTime } kind;
    double until = 0;
    TaskPromiseBase* promise = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;
};

struct TaskPromiseBase {
    template <class... A>
    explicit TaskPromiseBase(A&... args) {
        Register();
        if constexpr (sizeof...(A) > 0)
            Inspect(args...);
    }
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    TaskWait await_transform(Wait wait);
    TaskWait await_transform(SecondsAwaiter wait);
    TaskWait await_transform(RealSeconds wait);
    template <class A>
    A&& await_transform(A&& awaitable) noexcept {
        return std::forward<A>(awaitable);
    }
    void ThrowIfCancelled() const {
        if (token.IsCancelled())
            throw TaskCancelled();
    }

    TaskStateBase* base = nullptr;
    TaskRunner* owner = nullptr;
    std::coroutine_handle<> self;
    CancellationToken token;
    Object* retained = nullptr;
    TaskPromiseBase* prev = nullptr;
    TaskPromiseBase* next = nullptr;

private:
    void Register();
    void Keep(Object& owner);
    template <class First, class... Rest>
    void Inspect(First& first, Rest&... rest) {
        if constexpr (std::is_base_of_v<Object, First>)
            Keep(first); // a member task: its object
        Take(first);
        (Take(rest), ...);
    }
    template <class A>
    void Take(A& a) {
        if constexpr (std::is_same_v<A, CancellationToken>)
            token = a;
    }
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        auto state = h.promise().state; // outlives the frame
        state->done = true;
        std::coroutine_handle<> waiter = std::exchange(state->continuation, {});
        h.destroy();
        if (waiter)
            waiter.resume();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Task<T> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class V>
    void return_value(V&& v) {
        state->value.emplace(std::forward<V>(v));
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    Task<void> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

template <class P>
concept TaskPromiseType = std::is_base_of_v<TaskPromiseBase, P>;

} // namespace Detail

// A handle to a started task. Dropping it does not stop the task.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    bool IsDone() const { return !state_ || state_->done; }
    bool IsFailed() const { return state_ && state_->done && state_->error && !state_->cancelled; }
    bool IsCancelled() const { return state_ && state_->cancelled; }
    // The result of a finished task; rethrows its failure.
    T Result() const {
        if (!IsDone())
            throw std::logic_error("the task has not finished");
        state_->Rethrow();
        if constexpr (!std::is_void_v<T>)
            return *state_->value;
    }

    struct Awaiter {
        std::shared_ptr<Detail::TaskState<T>> state;
        Detail::TaskPromiseBase* waiter = nullptr;
        bool await_ready() const noexcept { return !state || state->done; }
        template <Detail::TaskPromiseType P>
        void await_suspend(std::coroutine_handle<P> h) {
            waiter = &h.promise();
            state->continuation = h;
        }
        T await_resume() {
            if (waiter)
                waiter->ThrowIfCancelled();
            if (!state)
                throw std::logic_error("awaiting an empty task");
            state->Rethrow();
            if constexpr (!std::is_void_v<T>)
                return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return {state_}; }

private:
    friend struct Detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::TaskState<T>> state_;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    base = state.get();
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    if (retained)
        state->owner = RefBase(retained);
    return Task<T>(state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    base = state.get();
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    if (retained)
        state->owner = RefBase(retained);
    return Task<void>(state);
}

template <class R>
struct JobState {
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
    std::exception_ptr error;
    bool abandoned = false; // the waiting frame went first
};

template <class R>
struct WorkerAwaiter {
    std::function<R()> job;
    std::shared_ptr<JobState<R>> state;
    TaskPromiseBase* promise = nullptr;
    WorkerAwaiter(std::function<R()> j) : job(std::move(j)) {}
    WorkerAwaiter(WorkerAwaiter&&) = default;
    ~WorkerAwaiter() {
        if (state)
            state->abandoned = true;
    }
    bool await_ready() const noexcept { return false; }
    template <TaskPromiseType P>
    void await_suspend(std::coroutine_handle<P> h) {
        promise = &h.promise();
        state = std::make_shared<JobState<R>>();
        RunOnWorkerThread([state = state, job = std::move(job), h]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    state->value.emplace(true);
                } else {
                    state->value.emplace(job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            PostToMainThread([state, h] {
                if (!state->abandoned)
                    h.resume();
            });
        });
    }
    R await_resume() {
        promise->ThrowIfCancelled();
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*state->value);
    }
};
} // namespace Detail

namespace Detail {
template <class R>
Task<R> RunJob(std::function<R()> job) {
    if constexpr (std::is_void_v<R>)
        co_await WorkerAwaiter<R>(std::move(job));
    else
        co_return co_await WorkerAwaiter<R>(std::move(job));
}
} // namespace Detail

// Runs a job on a worker thread; the task finishes on the main thread with its result. The job must not touch
// engine objects.
template <class F>
auto RunOnWorker(F job) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    return Detail::RunJob<R>(std::function<R()>(std::move(job)));
}

// Finishes when every task has; then rethrows the first failure among them, if any.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr first;
    for (Task<T>& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    co_return results;
}

// Resumes waiting tasks in the frame's task phase, and ends the tasks still running when the world does.
class TaskRunner {
public:
    explicit TaskRunner(World& world);
    ~TaskRunner();
    std::size_t Running() const { return running_; }

private:
    friend struct Detail::TaskWait;
    friend struct Detail::TaskPromiseBase;
    struct Waiting {
        std::coroutine_handle<> handle;
        Detail::TaskPromiseBase* promise;
        Detail::TaskWait::Kind kind;
        double until;
        std::uint64_t frame;
        bool done;
    };
    void Resume();
    std::vector<Waiting> waiting_;
    Detail::TaskPromiseBase* head_ = nullptr;
    std::size_t running_ = 0;
};

} // namespace Mirrowen::Engine
