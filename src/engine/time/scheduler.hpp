// The routine scheduler behind StartRoutine: one list in start order, looked at in each wait phase.
// Resuming allocates nothing. Routines without a host belong to the global scheduler; they end only when stopped.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/object.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    RefBase host;
    Component* hostPointer = nullptr; // null: an ownerless routine
    std::string name;
    WaitCondition wait;
    std::uint64_t parkTick = 0;
    std::uint64_t parkFrame = 0;
    std::uint64_t atOnceFrame = 0; // the frame of its last waits that went straight on, and how many did
    std::uint32_t atOnceCount = 0;
    std::uint32_t generation = 1;
    std::uint32_t index = 0;          // its place in the pool, from 1
    std::size_t place = 0;            // its place in the start order
    RoutineState* hostPrev = nullptr; // its neighbours among its host's routines, in start order
    RoutineState* hostNext = nullptr;
    RoutineState* waiter = nullptr;   // a routine waiting for this one
    RoutineState* awaiting = nullptr; // the routine this one waits for
    bool step = false; // started by its waiter's co_await of it: a step of the waiter, which ends with it
    bool inUse = false;
    bool running = false;
    bool parked = false;
    bool stopRequested = false;
    bool wake = false; // the awaited routine finished
    bool late = false; // its frame waits are looked at in the late phase
};

class Scheduler {
public:
    static Scheduler& Current();

    // `publish` receives the handle before the routine's first step, so that the routine can stop itself by it.
    // A null host starts an ownerless routine; `late` moves its frame waits to the late phase.
    RoutineHandle Start(Component* host, Routine routine, std::string_view name, RoutineHandle* publish = nullptr,
                        bool late = false);
    void Park(RoutineState* state, const WaitCondition& wait);
    // A wait already over goes straight on, up to MostAtOnce times a frame for one routine.
    bool GoesOnAtOnce(RoutineState* state);
    static constexpr std::uint32_t MostAtOnce = 10000;
    // Resumes every routine whose wait is over in this phase, in start order. Frame waits of late routines are
    // looked at only when `late` is set.
    void RunPhase(WaitPhase phase, std::uint64_t tick, bool late = false);
    void Stop(RoutineHandle handle);
    void StopHost(const Component& host, std::string_view name = {}, bool all = true);
    bool IsRunning(RoutineHandle handle) const;
    RoutineState* StateOf(RoutineHandle handle) const;
    RoutineHandle HandleOf(const RoutineState* state) const;
    std::size_t Count() const { return live_; }
    std::uint64_t Tick() const { return tick_; }
    void Clear();
    void SetTick(std::uint64_t tick, std::uint64_t frame) {
        tick_ = tick;
        frame_ = frame;
    }

private:
    RoutineState* Allocate();
    void Resume(RoutineState* s);
    void Step(RoutineState* s);
    void Finish(RoutineState* s);
    void Kill(RoutineState* s);
    void Link(RoutineState* s);
    void Unlink(RoutineState* s);

    std::vector<std::unique_ptr<RoutineState>> pool_;
    std::vector<std::uint32_t> free_;
    std::vector<RoutineState*> order_; // start order; null where one ended
    // Routines started by a stopped routine while it runs: they take their first step once it has yielded.
    std::vector<RoutineState*> deferred_;
    RoutineState* running_ = nullptr;
    std::size_t live_ = 0;
    bool dirty_ = false;
    int passes_ = 0;
    std::uint64_t tick_ = 0, frame_ = 0;
};

} // namespace Mirrowen::Engine
