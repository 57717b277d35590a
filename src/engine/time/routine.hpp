// Routines: C++20 coroutines that wait across frames, hosted by a component.
//
//   Routine Fade() {
//       co_await Over(fadeTime, [&](float t) { glow->SetAlpha(Lerp(from, 1.f, t)); });
//       co_await Seconds(2);
//   }
//   fade.Restart(this, Fade());
//
// A routine runs to its first wait inside the start call. A wait with nothing to wait for goes straight on: 0 s, or
// a test that already holds (a frame, a frame's end or a physics step is always waited for). Routines resume in
// start order. Deactivating or destroying the host kills its routines; disabling does not. A routine
// stopped while it runs goes on to its next wait. Routines take their arguments by value; a capturing lambda is
// never itself a coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/time/clock.hpp"
#include "engine/tween/ease.hpp"

namespace Mirrowen::Engine {

class Component;
class Object;
struct RoutineState;

// Where in the frame a wait is looked at.
enum class WaitPhase : std::uint8_t { Frame, PhysicsStep, EndOfFrame };

// What a suspended routine waits for: a phase, and a test polled there. A null test is ready at the first chance.
struct WaitCondition {
    WaitPhase phase = WaitPhase::Frame;
    bool (*ready)(void* context) = nullptr;
    void* context = nullptr;
    bool nextFrame = true; // not before the next frame
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // A routine's frame comes from frames of its size that ended before, so that one started now and then in
        // steady play (a fish setting off on its next lap) allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Waits for a routine started on the waiter's host, as a step of the waiter: stopping the waiter stops it too.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// A started routine. Reads as none once it has finished or been stopped, even if it never waited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Scheduler;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0, generation_ = 0;
};

// Starts a routine on a host; none starts on an inactive object (that logs a warning and returns none).
RoutineHandle StartRoutine(Component& host, Routine routine, std::string_view name = {});
// Stops by name or every routine of a host.
void StopRoutine(Component& host, std::string_view name);
void StopAllRoutines(Component& host);

// A place for one routine: restarting it stops the one before.
class RoutineSlot {
public:
    void Restart(Component* host, Routine routine);
    void Stop();
    bool IsRunning() const { return handle_.IsRunning(); }
    RoutineHandle Handle() const { return handle_; }

private:
    RoutineHandle handle_;
};

// Suspends until a wait is over. The scheduler resumes it.
struct Wait {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {{WaitPhase::EndOfFrame, nullptr, nullptr, false}};
}
inline Wait PhysicsStep() {
    return {{WaitPhase::PhysicsStep, nullptr, nullptr, false}};
}

// Whether a routine whose wait is already over may go straight on. A routine that has gone straight on many times
// in one frame waits for the next instead, with a warning: a loop of empty waits must not hold the frame for ever.
bool GoesOnAtOnce(std::coroutine_handle<Routine::promise_type> h);

// Waits a number of seconds of scaled (or unscaled) game time; none at all for 0 s or less.
struct SecondsAwaiter {
    std::int64_t until; // in ticks
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
inline SecondsAwaiter Seconds(float s) {
    return {Now().ticks + TicksOf(s), false};
}
inline SecondsAwaiter UnscaledSeconds(float s) {
    return {Now().unscaledTicks + TicksOf(s), true};
}

// Waits until a test holds, polled once a frame; a test that holds already costs no frame.
template <class Test>
struct UntilAwaiter {
    Test test;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        if (static_cast<bool>(test()) && GoesOnAtOnce(h))
            return false;
        Wait{{WaitPhase::Frame, [](void* self) { return static_cast<bool>(static_cast<UntilAwaiter*>(self)->test()); },
              this}}
            .await_suspend(h);
        return true;
    }
    void await_resume() const noexcept {}
};
template <class Test>
UntilAwaiter<Test> Until(Test test) {
    return {std::move(test)};
}

// Calls step(t) once a frame with t rising to exactly 1 over a number of seconds, then goes on; with an ease, t is
// eased (and may overshoot between its ends, as the back and elastic curves do). A step that returns a bool ends the
// wait early by answering false (the thing it moves is gone, or something else took over).
template <class Step>
struct OverAwaiter {
    float duration;
    Step step;
    std::int64_t start = 0; // in ticks
    bool unscaled = false;
    Ease ease = Ease::Linear;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        start = unscaled ? Now().unscaledTicks : Now().ticks;
        Wait{{WaitPhase::Frame,
              [](void* p) {
                  auto* self = static_cast<OverAwaiter*>(p);
                  const std::int64_t elapsed = (self->unscaled ? Now().unscaledTicks : Now().ticks) - self->start;
                  const std::int64_t length = TicksOf(self->duration);
                  // Whole ticks: t is exactly 1 on the frame the time is up, never a hair below.
                  const float t = elapsed >= length
                                      ? 1.f
                                      : static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(length));
                  const float clamped = t > 0.f ? t : 0.f;
                  const float eased = self->ease == Ease::Linear ? clamped : Evaluate(self->ease, clamped);
                  if constexpr (std::is_same_v<decltype(self->step(eased)), bool>) {
                      if (!self->step(eased))
                          return true;
                  } else {
                      self->step(eased);
                  }
                  return clamped >= 1.f;
              },
              this}}
            .await_suspend(h);
    }
    void await_resume() const noexcept {}
};
template <class Step>
OverAwaiter<Step> Over(float seconds, Step step, Ease ease = Ease::Linear) {
    return {seconds, std::move(step), 0, false, ease};
}
template <class Step>
OverAwaiter<Step> OverUnscaled(float seconds, Step step, Ease ease = Ease::Linear) {
    return {seconds, std::move(step), 0, true, ease};
}
// An angle blend the short way round, in degrees.
float ShortestAngleAt(float from, float to, float t);

// Turning over time the short way round: step gets the angle in degrees, from `from` to exactly `to`.
template <class Step>
struct TurnStep {
    float from, to;
    Step step;
    void operator()(float t) { step(t >= 1.f ? to : ShortestAngleAt(from, to, t)); }
};
template <class Step>
OverAwaiter<TurnStep<Step>> OverAngle(float seconds, float from, float to, Step step, Ease ease = Ease::Linear) {
    return {seconds, TurnStep<Step>{from, to, std::move(step)}, 0, false, ease};
}

struct Routine::ChildAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> h);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return {std::move(*this), {}};
}

// Waits for a routine already started elsewhere, which goes on if the waiter is stopped.
struct HandleAwaiter {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(RoutineHandle h) {
    return {h};
}

} // namespace Mirrowen::Engine
