/*
 * Keeps routines and delayed calls that belong to no component, found by tag. A routine runs in
 * the world's scheduler with no host and only its handle is listed here, while delayed calls wait
 * in a list of this service's own. Two phase handlers set in the constructor drive both.
 */
#include "engine/time/global_scheduler.hpp"

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

GlobalScheduler::GlobalScheduler(World& world) : world_(world) {
    world.AddPhaseHandler(FramePhase::Frame, [this] { RunCalls(SchedulePhase::Frame); });
    world.AddPhaseHandler(FramePhase::Late, [this] {
        Scheduler& s = world_.Routines();
        s.RunPhase(WaitPhase::Frame, s.Tick(), true);
        RunCalls(SchedulePhase::Late);
    });
}

GlobalScheduler& GlobalScheduler::Get() {
    return World::Current().Service<GlobalScheduler>();
}

RoutineHandle GlobalScheduler::Start(Routine routine, std::string_view tag, SchedulePhase phase) {
    GlobalScheduler& g = Get();
    const RoutineHandle h =
        g.world_.Routines().Start(nullptr, std::move(routine), tag, nullptr, phase == SchedulePhase::Late);
    // A routine that ended in its first step is not listed; sweeping before each add keeps
    // finished ones from piling up.
    if (h.IsRunning()) {
        g.Forget();
        g.routines_.push_back({std::string(tag), h});
    }
    return h;
}

void GlobalScheduler::After(float delay, std::function<void()> call, std::string_view tag, SchedulePhase phase,
                            bool unscaled) {
    GlobalScheduler& g = Get();
    const Clock& c = Now();
    // A negative delay counts as 0. At time 12.0 in frame 40, a delay of 0.5 is due at 12.5, and
    // one of 0 is still held until frame 41.
    g.calls_.push_back({std::string(tag), std::make_shared<std::function<void()>>(std::move(call)),
                        (unscaled ? c.unscaledTime : c.time) + std::max(delay, 0.f), unscaled, phase, c.frameCount});
}

void GlobalScheduler::Kill(std::string_view tag) {
    GlobalScheduler& g = Get();
    for (Tagged& t : g.routines_)
        if (t.tag == tag)
            t.routine.Stop();
    for (Delayed& d : g.calls_)
        if (d.tag == tag)
            d.dead = true;
    g.Forget();
}

std::size_t GlobalScheduler::Count(std::string_view tag) {
    GlobalScheduler& g = Get();
    std::size_t n = 0;
    for (const Tagged& t : g.routines_)
        n += t.tag == tag && t.routine.IsRunning();
    for (const Delayed& d : g.calls_)
        n += d.tag == tag && !d.dead;
    return n;
}

void GlobalScheduler::Forget() {
    std::erase_if(routines_, [](const Tagged& t) { return !t.routine.IsRunning(); });
    // A pass walks the calls by index, so dead ones stay until the outermost pass has ended.
    if (!running_)
        std::erase_if(calls_, [](const Delayed& d) { return d.dead; });
}

void GlobalScheduler::RunCalls(SchedulePhase phase) {
    if (calls_.empty())
        return;
    const Clock& c = Now();
    ++running_;
    // Calls added by calls are appended and wait for a later frame.
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Delayed& d = calls_[i];
        if (d.dead || d.phase != phase || d.frame >= c.frameCount || (d.unscaled ? c.unscaledTime : c.time) < d.at)
            continue;
        // Marked dead first, so a nested pass cannot run it twice. The copied pointer keeps the
        // function alive: a call that schedules another may move the list and leave d dangling.
        d.dead = true;
        const std::shared_ptr<std::function<void()>> call = d.call;
        Guarded(nullptr, "scheduled call", *call);
    }
    --running_;
    Forget();
}

} // namespace Mirrowen::Engine
