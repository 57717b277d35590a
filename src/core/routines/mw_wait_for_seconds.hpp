// A wait of scaled game time that can be cut short: by Break, or by a test asked at every poll before the time.
//
//   MWWaitForSeconds wait(2, [this] { return cancelled; });
//   co_await wait;
#pragma once

#include <functional>

#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWWaitForSeconds {
public:
    explicit MWWaitForSeconds(float time, std::function<bool()> breakCallback = nullptr)
        : targetTime(Engine::SecondsOf(Engine::Now().ticks + Engine::TicksOf(time))),
          breakCallback(std::move(breakCallback)) {}

    // Whether the routine still waits; polled once per frame.
    bool keepWaiting() const {
        if (breakCallback && breakCallback())
            return false;
        return Engine::Now().time < targetTime;
    }
    // Ends the wait at the next poll.
    void Break() { targetTime = Engine::Now().time; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Engine::Routine::promise_type> h) {
        Engine::Wait{{Engine::WaitPhase::Frame,
                      [](void* self) { return !static_cast<MWWaitForSeconds*>(self)->keepWaiting(); }, this}}
            .await_suspend(h);
    }
    void await_resume() const noexcept {}

    double targetTime; // on a tick of the clock, so that it ends on its frame
    std::function<bool()> breakCallback;
};

} // namespace Mirrowen::Core
