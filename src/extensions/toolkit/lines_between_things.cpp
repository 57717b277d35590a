/*
 * Sets the first two points of each line renderer to the world positions of its start and end
 * objects. FollowLine repeats this each frame in a routine on the global scheduler, found again by
 * a name made from this object's id. Starting anew replaces the earlier routine.
 */
#include "extensions/toolkit/lines_between_things.hpp"

#include <cstdint>
#include <string>

#include "engine/render/line_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/global_scheduler.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWELineFollow::ConnectLine() {
    for (const LineData& d : lineData) {
        // A reference made from the line's object points at its transform: the line is then the object's.
        Ref<Engine::LineRenderer> line = d.line.GetTarget<Engine::LineRenderer>();
        if (!line && d.line.IsAssigned())
            line = d.line._target->Owner().Get<Engine::LineRenderer>();
        // An incomplete entry is skipped and the others are still drawn.
        if (!line || !d.start.IsAssigned() || !d.end.IsAssigned())
            continue;
        // Points 0 and 1 must exist before they are set; a line with more points keeps the rest
        // unchanged.
        if (line->PositionCount() < 2)
            line->SetPositionCount(2);
        line->SetPosition(0, d.start.Target()->GetTransform().Position());
        line->SetPosition(1, d.end.Target()->GetTransform().Position());
        if (order > 0)
            line->SetSortingOrder(order);
    }
}

std::string MWELineFollow::RoutineName() const {
    return "followline" + std::to_string(Id());
}

void MWELineFollow::FollowLine(float seconds) {
    // StopFollow clears canRun, so it has to come before the flag is set; otherwise an endless
    // follow would end at its first check.
    StopFollow();
    canRun = true;
    Engine::GlobalScheduler::Start(YFollow(seconds), RoutineName());
}

void MWELineFollow::StopFollow() {
    canRun = false;
    Engine::GlobalScheduler::Kill(RoutineName());
}

Engine::Routine MWELineFollow::YFollow(float seconds) {
    Ref<MWELineFollow> self(this);
    const std::int64_t end = Engine::Now().ticks + Engine::TicksOf(seconds);
    // A positive time runs by the clock and does not look at canRun: FollowLine(2) ends after two
    // seconds, or earlier when StopFollow kills the routine. With 0 or less, canRun decides.
    while (self && (seconds > 0 ? Engine::Now().ticks < end : self->canRun)) {
        self->ConnectLine();
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

MW_REGISTER(MWELineFollow::LineData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWELineFollow+LineData");
    using L = MWELineFollow::LineData;
    MW_FIELDS(L, line, start, end)
}
MW_REGISTER(MWELineFollow, Core::MWBehaviour) {
    MW_FIELDS(MWELineFollow, lineData, order, canRun)
    type.Operation<&MWELineFollow::ConnectLine>("ConnectLine");
    type.Operation<&MWELineFollow::FollowLine>("FollowLine");
    type.Operation<&MWELineFollow::StopFollow>("StopFollow");
}

} // namespace Mirrowen::Extensions
