/*
 * Measures rectangles, spaces out waits and passes a working flag on, in helpers that stand apart
 * from each other. The geometry functions keep no state and read world corners at the moment of
 * the call. TimeSlicer keeps the last slot it gave out under a lock, and both waits move that one
 * mark, so they can be mixed on one instance. The idle animations run from a routine begun at
 * start.
 */
#include "features/cross_promo/promo_interface.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Features {

namespace UIUtils {

void UpdateSize(Engine::RectTransform* rect, float bonusWidth, float bonusHeight, bool width, bool height) {
    if (!rect)
        throw std::invalid_argument("rect");
    // The climb to the root overwrites the scale at each canvas, so the outermost one decides;
    // without a canvas it stays 1.
    float scale = 1;
    for (Engine::Transform* t = &rect->Owner().GetTransform(); t; t = t->Parent())
        if (Ref<Engine::Canvas> canvas = t->Owner().Get<Engine::Canvas>())
            scale = canvas->ScaleFactor();
    if (scale <= 0)
        scale = 1;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = std::numeric_limits<float>::lowest(),
          maxY = maxX;
    bool measured = false;
    for (Engine::Transform* child : rect->Owner().GetTransform().Children()) {
        const Ref<Engine::RectTransform> r = child->Owner().Get<Engine::RectTransform>();
        if (!r)
            continue;
        Engine::Vec3 corners[4];
        r->WorldCorners(corners);
        for (const Engine::Vec3& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        measured = true;
    }
    // Children of which none is a rectangle leave no extent: the size is 0, as with no children at all.
    Engine::Vec2 size = rect->Size();
    // The bonus is added after the division by the scale: children from x 100 to 500 at scale 2
    // with a bonus of 20 give 400 / 2 + 20 = 220. An axis not asked for keeps its size.
    if (width)
        size.x = measured ? (maxX - minX) / scale + bonusWidth : 0;
    if (height)
        size.y = measured ? (maxY - minY) / scale + bonusHeight : 0;
    rect->SetSize(size);
}

} // namespace UIUtils

namespace UIExtensions {

bool WorldSpaceOverlaps(Engine::RectTransform& overlaping, Engine::RectTransform& overlaped) {
    auto box = [](Engine::RectTransform& r, float out[4]) {
        Engine::Vec3 c[4];
        r.WorldCorners(c);
        // Min and max put the two opposite corners in order, even where a negative scale flips the
        // rectangle.
        out[0] = std::min(c[0].x, c[2].x);
        out[1] = std::max(c[0].x, c[2].x);
        out[2] = std::min(c[0].y, c[2].y);
        out[3] = std::max(c[0].y, c[2].y);
    };
    float a[4], b[4];
    box(overlaping, a);
    box(overlaped, b);
    return std::min(a[1], b[1]) - std::max(a[0], b[0]) > 0 && std::min(a[3], b[3]) - std::max(a[2], b[2]) > 0;
}

} // namespace UIExtensions

TimeSlicer::TimeSlicer(int milliseconds) : _milliseconds(milliseconds), _watch(std::chrono::steady_clock::now()) {}

std::int64_t TimeSlicer::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _watch).count();
}

void TimeSlicer::Reset() {
    std::lock_guard lock(_lock);
    _topStack = 0;
}

std::int64_t TimeSlicer::TakeSlot() {
    std::lock_guard lock(_lock);
    const std::int64_t now = ElapsedMilliseconds();
    // With 100 ms spacing, a last slot at 500 and the clock at 520, the slot is 600 and the delay
    // 80; a second caller at 520 gets 700 and waits 180. At 900 the slot would be 900, with no
    // delay.
    const std::int64_t slot = std::max(_topStack + _milliseconds, now);
    _topStack = slot;
    return slot - now;
}

Engine::Task<> TimeSlicer::WaitDrifting(Engine::CancellationToken cancel) {
    const std::int64_t delay = TakeSlot();
    if (delay >= 1)
        co_await Engine::RealSeconds(static_cast<float>(delay) / 1000.f);
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
}

Engine::Task<> TimeSlicer::WaitPerfect(Engine::CancellationToken cancel) {
    std::int64_t ending = 0;
    {
        // The slot is fixed under the lock, and the block ends before the first co_await: held
        // across a suspension, the mutex would block the other callers.
        std::lock_guard lock(_lock);
        const std::int64_t now = ElapsedMilliseconds();
        _topStack = std::max(_topStack + _milliseconds, now);
        ending = _topStack;
    }
    while (ElapsedMilliseconds() < ending) {
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        co_await Engine::NextFrame();
    }
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
}

void WorkingBehaviour::SetIsWorking(bool working) {
    if (working == isWorking_)
        return;
    // Stored before the event, so a handler that asks IsWorking gets the new value.
    isWorking_ = working;
    if (StateChanged.HasHandlers())
        StateChanged.Raise(Ref<WorkingBehaviour>(this), working);
}

void GameObjectEnabledWork::ActiveState::SetState() const {
    if (Target)
        Target->SetActive(State);
}

void GameObjectEnabledWork::WhenStarted() {
    if (!_workingBehaviour)
        return;
    _workingBehaviour->StateChanged.Add<&GameObjectEnabledWork::WorkStateChanged>(this);
    // The event tells only of changes, so the present state is applied once by hand.
    WorkStateChanged(_workingBehaviour->IsWorking());
}

// Each entry carries its own target state, so either list may switch objects on or off.
void GameObjectEnabledWork::WorkStateChanged(bool state) {
    for (const ActiveState& s : state ? _working : _notWorking)
        s.SetState();
}

void AnimationController::WhenStarted() {
    anim = Get<Engine::Animator>();
    // Drawn once per start, not per round: 2 s with a random value of 0.5 gives one fixed interval
    // between 1.5 and 2.5 s.
    const float d =
        useSoftIntervalRandomiser ? Engine::GameRandom().Range(-randomIntervalValue, randomIntervalValue) : 0.f;
    if (!anim) {
        Engine::LogError("No Animator Found!");
        return;
    }
    if (!idleAnimations.empty())
        repeat_.Restart(this, Repeat(animationInterval + d));
}

Routine AnimationController::Repeat(float interval) {
    for (;;) {
        // An interval of 0 or less (the random offset may take it there) waits a frame: at most one call per frame.
        if (interval > 0)
            co_await Seconds(interval);
        else
            co_await NextFrame();
        ChooseRandomAnimation();
    }
}

void AnimationController::ChooseRandomAnimation() {
    if (idleAnimations.empty())
        return;
    ChooseSpecificAnimation(idleAnimations[static_cast<std::size_t>(
        Engine::GameRandom().Range(0, static_cast<int>(idleAnimations.size())))]);
}

void AnimationController::ChooseSpecificAnimation(std::string_view trigger) {
    // Counts requests: the number goes up even when there is no animator to take the trigger.
    ++fired_;
    if (anim)
        anim->SetTrigger(trigger);
}

MW_COMPONENT(WorkingBehaviour, Core::MWBehaviour);
MW_STRUCT(GameObjectEnabledWork::ActiveState, Target, State);
MW_COMPONENT(GameObjectEnabledWork, Core::MWBehaviour, _workingBehaviour, _working, _notWorking);
MW_REGISTER(AnimationController, Core::MWBehaviour) {
    MW_FIELDS(AnimationController, anim, idleAnimations, animationInterval, randomIntervalValue,
              useSoftIntervalRandomiser);
    type.Operation<&AnimationController::ChooseRandomAnimation>("ChooseRandomAnimation");
    type.Operation<&AnimationController::ChooseSpecificAnimation>("ChooseSpecificAnimation");
}

} // namespace Mirrowen::Features
