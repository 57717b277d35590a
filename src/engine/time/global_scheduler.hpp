// The global scheduler: routines and delayed calls that no component owns, in the frame or the late phase.
//
//   GlobalScheduler::Start(Blink(), "door");
//   GlobalScheduler::After(0.5f, [] { ... }, "door", SchedulePhase::Late);
//   GlobalScheduler::Kill("door");   // at once, by the exact tag
//
// Nothing but Kill or the world's end stops them; a closure that uses an object must check its Ref.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

class World;

enum class SchedulePhase : std::uint8_t { Frame, Late };

class GlobalScheduler {
public:
    explicit GlobalScheduler(World& world);

    // Runs to its first wait inside the call. Frame waits of a late routine are looked at after the late hooks.
    static RoutineHandle Start(Routine routine, std::string_view tag = {}, SchedulePhase phase = SchedulePhase::Frame);
    // Calls after a delay of scaled game time (or unscaled); a delay of 0 calls in the phase's next pass.
    static void After(float delay, std::function<void()> call, std::string_view tag = {},
                      SchedulePhase phase = SchedulePhase::Frame, bool unscaled = false);
    // Stops the routines and drops the calls of exactly this tag, now.
    static void Kill(std::string_view tag);
    // Live routines and pending calls of a tag.
    static std::size_t Count(std::string_view tag);

private:
    struct Tagged {
        std::string tag;
        RoutineHandle routine;
    };
    struct Delayed {
        std::string tag;
        std::shared_ptr<std::function<void()>> call;
        double at;
        bool unscaled;
        SchedulePhase phase;
        std::uint64_t frame; // not before the frame after the one that asked
        bool dead = false;
    };
    static GlobalScheduler& Get();
    void RunCalls(SchedulePhase phase);
    void Forget();

    World& world_;
    std::vector<Tagged> routines_;
    std::vector<Delayed> calls_;
    int running_ = 0;
};

} // namespace Mirrowen::Engine
