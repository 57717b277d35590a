// Small interface pieces of the promotion's views: sizing a rectangle to its children, whether two rectangles
// overlap on screen, time slots that space out loads started together, a working flag with its indicators, and idle
// animations fired at intervals.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class RectTransform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

namespace UIUtils {
// Sizes the rectangle on the chosen axes to the extent of its children that are rectangles, plus the bonus; with no
// such child there is no extent, and the size is 0. Throws std::invalid_argument ("rect") without a rectangle.
void UpdateSize(Engine::RectTransform* rect, float bonusWidth, float bonusHeight, bool width, bool height);
} // namespace UIUtils

namespace UIExtensions {
// Whether the two overlap on screen by a positive amount on both axes; touching edges do not.
bool WorldSpaceOverlaps(Engine::RectTransform& overlaping, Engine::RectTransform& overlaped);
} // namespace UIExtensions

// Slots a fixed number of milliseconds apart: callers that come together go one after another, and after an idle
// time the first goes at once.
class TimeSlicer {
public:
    explicit TimeSlicer(int milliseconds);
    std::int64_t ElapsedMilliseconds() const;
    void Reset();
    // The delay of the next slot from now, taking it.
    std::int64_t TakeSlot();
    // The next slot, slept on a timer.
    Engine::Task<> WaitDrifting(Engine::CancellationToken cancel);
    // The same slot, checked each frame, so that it goes as close to the slot as the frames allow.
    Engine::Task<> WaitPerfect(Engine::CancellationToken cancel);

private:
    int _milliseconds;
    std::chrono::steady_clock::time_point _watch;
    std::mutex _lock;
    std::int64_t _topStack = 0;
};

class WorkingBehaviour : public Core::MWBehaviour {
public:
    bool IsWorking() const { return isWorking_; }
    void SetIsWorking(bool working);
    Engine::Event<Ref<WorkingBehaviour>, bool> StateChanged;

private:
    bool isWorking_ = false;
};

// Switches objects on and off as the watched component works and stops.
class GameObjectEnabledWork : public Core::MWBehaviour {
public:
    struct ActiveState {
        Ref<Engine::SceneObject> Target;
        bool State = false;
        void SetState() const;
    };
    Ref<WorkingBehaviour> _workingBehaviour;
    std::vector<ActiveState> _working, _notWorking;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GameObjectEnabledWork);
    void WorkStateChanged(bool state);
};

// Fires one of its idle triggers at intervals; an interval of 0 or less fires at most once a frame.
class AnimationController : public Core::MWBehaviour {
public:
    Ref<Engine::Animator> anim;
    std::vector<std::string> idleAnimations;
    float animationInterval = 2;
    float randomIntervalValue = 0;
    bool useSoftIntervalRandomiser = false;

    void ChooseRandomAnimation();
    void ChooseSpecificAnimation(std::string_view trigger);
    int Fired() const { return fired_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AnimationController);
    Routine Repeat(float interval);
    RoutineSlot repeat_;
    int fired_ = 0;
};

} // namespace Mirrowen::Features
