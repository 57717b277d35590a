// What the jerrycan and the oil can share: how a can finds the funnel socket nearest to it, and how it tilts to pour
// and back, the short way round, a little every frame for as long as it still has somewhere to pour.
#pragma once

#include <functional>
#include <utility>

#include "core/utilities/raycast_pools.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/elapsed.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::Pouring {

constexpr float TiltAnimationSpeed = 0.5f; // seconds of a tilt or an untilt
constexpr float TiltAngle = 45;
constexpr float StartDelay = 0.35f;
constexpr float Reach = 0.35f; // how near a funnel socket must be

// From a to b with fraction t (clamped to 0..1), along the shorter way round.
inline float LerpAngle(float a, float b, float t) {
    float d = b - a;
    d -= 360 * static_cast<float>(static_cast<int>(d / 360));
    if (d < 0)
        d += 360;
    if (d > 180)
        d -= 360;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + d * t;
}

// The nearest socket of type S around `at` that `accepts`: 0 away when `at` lies inside its collider, else the
// distance to the collider's closest point; of two as near, the one found last. The scratch array goes back to the
// pool whatever happens.
template <class S, class Accepts>
Ref<S> NearestSocket(Vec2 at, Accepts accepts) {
    Core::RaycastPools::ColliderArray* hits = nullptr;
    auto borrowed = Core::RaycastPools::Collider2DPool().Get(hits);
    const int n = Engine::Physics2D::OverlapCircle(at, Reach, *hits);
    Ref<S> best;
    float bestDistance = 0;
    for (int i = n - 1; i >= 0; --i) {
        const Ref<Engine::Collider2D>& c = (*hits)[static_cast<std::size_t>(i)];
        if (!c)
            continue;
        Ref<S> socket = c->Owner().template GetInParent<S>(true);
        if (!socket || !accepts(*socket))
            continue;
        const float distance = c->OverlapPoint(at) ? 0.f : Engine::Distance(at, c->ClosestPoint(at));
        if (!best || distance < bestDistance) {
            best = socket;
            bestDistance = distance;
        }
    }
    for (int i = 0; i < n; ++i)
        (*hits)[static_cast<std::size_t>(i)] = nullptr;
    return best;
}

// Turns `angle` (read and written through the two calls) toward `target` over a tilt's time, a step every frame for
// as long as `goOn` holds. The first frame counts whole, in ticks: the tilt is done on the frame its time is up.
inline Engine::Routine Tilt(std::function<float()> angle, std::function<void(float)> turn, float target,
                            std::function<bool()> goOn) {
    const float from = angle();
    const Engine::Elapsed tilting;
    while (goOn()) {
        turn(LerpAngle(from, target, tilting.Of(TiltAnimationSpeed)));
        if (tilting.Reached(TiltAnimationSpeed))
            break;
        co_await Engine::NextFrame();
    }
}

// What a can does while it pours, told by the can.
struct Can {
    std::function<bool()> over;      // a funnel to pour into is found
    std::function<float()> angle;    // the tilt now
    std::function<void(float)> turn; // tilts it
    std::function<void(bool)> sound; // starts or stops the pouring sound
    std::function<void()> beginPour; // each time it starts pouring
    std::function<void()> pourFrame; // each frame it pours
};

// The pour: a wait, then tilt, pour while over a funnel, tilt back once taken off it, and tilt again without the
// wait should a funnel be found again before or after it is upright.
inline Engine::Routine Pour(Can can) {
    co_await Engine::Seconds(StartDelay);
    const std::function<bool()> upright = [over = can.over] { return !over(); };
    for (;;) {
        // Each tilt is named before it is awaited: what an awaited expression makes, gcc 12 destroys twice.
        Engine::Routine tilt = Tilt(can.angle, can.turn, TiltAngle, can.over);
        co_await std::move(tilt);
        can.sound(true);
        can.beginPour();
        while (can.over()) {
            can.pourFrame();
            co_await Engine::NextFrame();
        }
        can.sound(false);
        Engine::Routine back = Tilt(can.angle, can.turn, 0, upright);
        co_await std::move(back);
        if (!can.over())
            co_return;
    }
}

} // namespace Mirrowen::Locations::Pouring
