/*
 * Rocks the head with a sine wave under a growing ramp, then puts back the angles it began with.
 * `isPlaying` and the collider hold last as long as the routine, and WhenSaving clears both
 * because a stopped routine cannot.
 */
#include "locations/museum/lobby/pharaoh_head.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCMuseumPharaohHead::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlaying)
        return;
    isPlaying = true;
    rocking.Restart(this, Rock());
}

Routine MWCMuseumPharaohHead::Rock() {
    Engine::Transform& head = GetTransform();
    const Vec3 start = head.LocalEulerAngles();
    const float endTime = Engine::Time() + RockTime;
    still = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    float ramp = 0;
    while (Engine::Time() < endTime) {
        ramp = std::clamp(ramp + Engine::DeltaTime() * 0.5f, 0.f, 1.f);
        // Runs from sin(-6π) to sin(0), three full swings of two seconds, beginning and ending at
        // rest. For a head starting at zero, half a second in gives a ramp of 0.25 and a wave of
        // 25, so 6.25 degrees.
        const float wave = Swing * std::sin(std::numbers::pi_v<float> * (Engine::Time() - endTime));
        head.SetLocalEulerAngles((start + (Vec3{0, 0, 1} - start) * ramp) * wave);
        co_await NextFrame();
    }
    head.SetLocalEulerAngles(start);
    still = {};
    isPlaying = false;
}

void MWCMuseumPharaohHead::WhenSaving() {
    rocking.Stop();
    isPlaying = false;
    still = {};
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

MW_COMPONENT(MWCMuseumPharaohHead, MWInteractive, isPlaying);

} // namespace Mirrowen::Locations
