// Property tweens, usual in the interface and the landing hop: each drives one property of one target. They overlap
// (the newest writes last), default to quadratic ease-out, and are killed or completed singly, by target or all
// together; killing them all spares the object tweens. Settings and control are those of Tween.
//
//   hop = PropertyTween::LocalY(sprites, y0 + height, 0.15f).Delay(delay);
//   PropertyTween::Kill(sprites, /*complete=*/true);
#pragma once

#include <array>
#include <functional>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Engine {

class Component;
class Transform;

// Up to four floats: what the runner blends.
using TweenValue = std::array<float, 4>;

class PropertyTween {
public:
    static Tween LocalY(Transform& t, float to, float seconds);
    static Tween LocalPosition(Transform& t, Vec3 to, float seconds);
    static Tween Position(Transform& t, Vec3 to, float seconds);
    static Tween LocalScale(Transform& t, Vec3 to, float seconds);
    static Tween LocalScale(Transform& t, float to, float seconds) { return LocalScale(t, Vec3{to, to, to}, seconds); }
    // A renderer's alpha or colour; it must implement IColorTarget.
    static Tween Alpha(Component& renderer, float to, float seconds);
    static Tween Colour(Component& renderer, Color to, float seconds);
    // The anchored position or size of an interface rectangle: anything with AnchoredPosition()/SizeDelta() and
    // their setters.
    template <class T>
    static Tween AnchoredPosition(T& rect, Vec2 to, float seconds) {
        Ref<T> r(&rect);
        return To(
            rect, [r] { return r->AnchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); }, to, seconds);
    }
    template <class T>
    static Tween Size(T& rect, Vec2 to, float seconds) {
        Ref<T> r(&rect);
        return To(
            rect, [r] { return r->SizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, to, seconds);
    }

    // Any value through a getter and a setter; the tween lives as long as its target object.
    static Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);
    static Tween To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
    static Tween To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
    static Tween To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float seconds);

    // Knocks by `punch` and swings back `vibrato` times; elasticity 0 never passes the start, 1 swings as far back.
    static Tween PunchPosition(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
    // Shakes `vibrato` times a second within a strength that dies away, and ends where it began.
    static Tween ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato = 10);
    static Tween ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato = 10);
    static Tween ShakeRotation(Transform& t, float seconds, Vec3 degrees, int vibrato = 10);
    // Calls a closure after a delay, as a tween that can be killed with its target's.
    static Tween Call(Object& target, float delay, std::function<void()> call);

    // The number of tweens ended. Completing jumps each to its end and runs its completion.
    static int Kill(Object& target, bool complete = false);
    static int Complete(Object& target) { return Kill(target, true); }
    static int KillAll(bool complete = false);
    // Property tweens on a target, waiting or running.
    static int Count(Object& target);

    // The general form the others use: `dimensions` floats of a value.
    static Tween Make(Object& target, int dimensions, std::function<TweenValue()> get,
                      std::function<void(const TweenValue&)> set, TweenValue to, float seconds);
};

} // namespace Mirrowen::Engine
