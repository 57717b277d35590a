// Tweens: values driven over time, in two families.
//
// Object tweens, usual in the rooms, move, scale, turn, fade, colour, punch or shake a scene object, or drive a
// value. They go to, from or by a value, on chosen axes, in world space (the default) or local space, by time or by
// speed, and default to 1 s with exponential ease-out. One replaces a running one of its kind on the same object
// when it begins, after its delay; value tweens never replace, and relative turns add up among themselves.
//
//   Tween::Move(lid, {0, 1.2f}, 0.4f).Ease(Ease::OutBack).Delay(0.2f).OnComplete([this] { Open(); });
//   co_await Tween::TurnBy(wheel, {0, 0, 1}, 2);          // one whole turn
//
// Property tweens (see property_tween.hpp) drive one property each, overlap with the newest writing last, and
// default to quadratic ease-out.
//
// Both families read their start value when they begin, after the delay, and end exactly on the target. A tween
// completes even with zero time, a hidden target or zero distance (which still takes its time). A stopped or
// replaced tween, or one whose target died, never completes. Callbacks may start and stop tweens, and destroy the
// target. Times are seconds of game time (scaled unless Unscaled), angles degrees, turns whole turns.
#pragma once

#include <array>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/ease.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class Component;
class Transform;

// Which axes a tween drives; the others keep the object's own value.
namespace Axes {
inline constexpr std::uint8_t X = 1, Y = 2, Z = 4, XY = 3, All = 7;
}

// The one argument that a call by name passes: none, or a plain value.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color>;

// A scene object or a component standing for its object.
struct TweenTarget {
    SceneObject* object;
    TweenTarget(SceneObject& o) : object(&o) {}
    TweenTarget(const Component& c);
};

// A handle to a started tween. It stays valid (and harmless) after the tween ends: every call on an ended tween does
// nothing. Settings apply when the tween begins, so set them in the same call chain.
class Tween {
public:
    Tween() = default;

    // --- Object tweens. `to` is a position, scale, angles (degrees), alpha or colour.
    static Tween Move(TweenTarget o, Vec3 to, float seconds = 1);
    static Tween MoveFrom(TweenTarget o, Vec3 from, float seconds = 1);
    // Along the object's own axes.
    static Tween MoveBy(TweenTarget o, Vec3 by, float seconds = 1);
    // Through the points of a Catmull-Rom path that starts where the object is.
    static Tween MovePath(TweenTarget o, std::span<const Vec3> points, float seconds = 1);
    static Tween Scale(TweenTarget o, Vec3 to, float seconds = 1);
    static Tween ScaleFrom(TweenTarget o, Vec3 from, float seconds = 1);
    // Multiplies the scale.
    static Tween ScaleBy(TweenTarget o, Vec3 factor, float seconds = 1);
    // Each axis goes the short way, unless the target is more than one turn away: that is moved one turn nearer,
    // once, so -3240 spins eight whole turns.
    static Tween Turn(TweenTarget o, Vec3 degrees, float seconds = 1);
    static Tween TurnFrom(TweenTarget o, Vec3 degrees, float seconds = 1);
    // In whole turns; relative turns on one object add up, and each completes.
    static Tween TurnBy(TweenTarget o, Vec3 turns, float seconds = 1);
    // The alpha, or the colour, of every IColorTarget on the object and (unless Children(false)) below it.
    static Tween Fade(TweenTarget o, float alpha, float seconds = 1);
    static Tween FadeFrom(TweenTarget o, float alpha, float seconds = 1);
    static Tween Colour(TweenTarget o, Color to, float seconds = 1);
    static Tween ColourFrom(TweenTarget o, Color from, float seconds = 1);
    // Knocks the object by an amount and springs back to where it was.
    static Tween PunchPosition(TweenTarget o, Vec3 amount, float seconds = 1);
    static Tween PunchScale(TweenTarget o, Vec3 amount, float seconds = 1);
    static Tween PunchRotation(TweenTarget o, Vec3 degrees, float seconds = 1);
    // Shakes randomly within an amount that dies away, and ends where it was.
    static Tween ShakePosition(TweenTarget o, Vec3 amount, float seconds = 1);
    static Tween ShakeScale(TweenTarget o, Vec3 amount, float seconds = 1);
    static Tween ShakeRotation(TweenTarget o, Vec3 degrees, float seconds = 1);
    // Drives a value for its update calls; lives as long as its object. Never replaces. The update is kept as given,
    // so one that holds a pointer or two (`[this](Color c) { ... }`) asks nothing of the heap; nullptr leaves the
    // value to the tween's named calls.
    template <class F>
    requires std::invocable<F&, float>
    static Tween Value(TweenTarget o, float from, float to, float seconds, F update) {
        return Driven(o, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds, 1,
                      [update = std::move(update)](const Blend& v) mutable { update(v[0]); });
    }
    template <class F>
    requires std::invocable<F&, Vec3>
    static Tween Value(TweenTarget o, Vec3 from, Vec3 to, float seconds, F update) {
        return Driven(o, {from.x, from.y, from.z, 0}, {to.x, to.y, to.z, 0}, seconds, 3,
                      [update = std::move(update)](const Blend& v) mutable {
                          update(Vec3{v[0], v[1], v[2]});
                      });
    }
    template <class F>
    requires std::invocable<F&, Color>
    static Tween Value(TweenTarget o, Color from, Color to, float seconds, F update) {
        return Driven(o, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a}, seconds, 4,
                      [update = std::move(update)](const Blend& v) mutable {
                          update(Color{v[0], v[1], v[2], v[3]});
                      });
    }
    static Tween Value(TweenTarget o, float from, float to, float seconds, std::nullptr_t) {
        return Driven(o, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds, 1, [](const Blend&) {});
    }

    // Stopped tweens never complete. By object (and its children), by name on one object or scene-wide, or all
    // object tweens (property tweens are spared).
    static void Stop(TweenTarget o, bool includeChildren = false);
    static void Stop(TweenTarget o, std::string_view name);
    static void Stop(TweenTarget o, const char* name) { Stop(o, std::string_view(name)); }
    static void StopByName(std::string_view name);
    static void StopAll();
    static void Pause(TweenTarget o);
    static void Resume(TweenTarget o);
    // Object tweens running (or waiting out their delay) on an object.
    static int Count(TweenTarget o);

    // --- Settings, for either family.
    Tween& Ease(Engine::Ease ease);
    Tween& Delay(float seconds);
    // Runs at this many units (or degrees) a second instead of for a time; the time follows from the distance.
    Tween& Speed(float unitsPerSecond);
    Tween& Axes(std::uint8_t axes);
    Tween& Local(bool local = true);
    Tween& Children(bool include);
    // Repeats from the start; each pass completes.
    Tween& Loop();
    // Goes back and forth; each pass completes.
    Tween& PingPong();
    Tween& Unscaled(bool unscaled = true);
    Tween& Name(std::string name);
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    // Calls an operation by name on every component of a receiver, with at most one argument. An update call
    // without an argument passes a value tween's current value.
    Tween& OnStart(TweenTarget receiver, std::string operation, CallArgument argument = {});
    Tween& OnUpdate(TweenTarget receiver, std::string operation, CallArgument argument = {});
    Tween& OnComplete(TweenTarget receiver, std::string operation, CallArgument argument = {});

    // --- Control.
    void Pause();
    void Resume();
    // Ends it without completing.
    void Stop();
    // Jumps to the end and completes (a looping tween stops after that pass).
    void Complete();
    // Started and not yet ended: waiting out its delay, running or paused.
    bool IsActive() const;
    bool IsPaused() const;
    // Past its delay.
    bool HasBegun() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

    // The engine's record behind the handle; null once the tween has ended.
    struct TweenData* Data() const;

private:
    friend class TweenRunner;
    using Blend = std::array<float, 4>; // what the runner blends: up to four floats
    static Tween Driven(TweenTarget o, Blend from, Blend to, float seconds, int dimensions,
                        std::function<void(const Blend&)> set);
    Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0, generation_ = 0;
};

// `co_await tween` inside a routine waits until the tween has ended, completed or not.
struct TweenAwaiter {
    Tween tween;
    bool await_ready() const noexcept { return !tween.IsActive(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Wait{{WaitPhase::Frame, [](void* self) { return !static_cast<TweenAwaiter*>(self)->tween.IsActive(); }, this}}
            .await_suspend(h);
    }
    void await_resume() const noexcept {}
};
inline TweenAwaiter operator co_await(Tween tween) {
    return {tween};
}

} // namespace Mirrowen::Engine
