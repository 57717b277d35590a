#include "locations/preschool/playground/watering_valve.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolWaterSeeds::WhenStarted() {
    colls = Owner().GetAll<Engine::BoxCollider2D>();
}

Engine::Transform& MWCPreschoolWaterSeeds::Wheel() {
    return rotationValve ? rotationValve->GetTransform() : GetTransform();
}

void MWCPreschoolWaterSeeds::SetColliders(bool on) {
    for (const Ref<Engine::BoxCollider2D>& c : colls)
        if (c)
            c->SetEnabled(on);
}

void MWCPreschoolWaterSeeds::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (isPlaying)
        return;
    SetColliders(false);
    isPlaying = true;
    watering = !watering;
    if (ac)
        ac->Stop();
    ac = PlayOnce(*this, sound);
    if (watering)
        growRoutine.Restart(this, GrowRoutine());
    else
        growRoutine.Stop();
    spinRoutine.Restart(this, SpinWheel());
}

// The wheel holds still a moment, then turns at an even speed towards open or back to shut, a frame at a time on
// the clock, until the time is up: it is not put on its target at the end, so it stops where the last frame put it.
Routine MWCPreschoolWaterSeeds::SpinWheel() {
    Engine::Transform& wheel = Wheel();
    const float begin = wheel.LocalEulerAngles().z;
    const float target = watering ? openAngle : 0;
    const std::int64_t end = Engine::Now().ticks + Engine::TicksOf(holdStill + turnTime);
    while (Engine::Now().ticks < end) {
        const auto left = static_cast<float>(Engine::SecondsOf(end - Engine::Now().ticks));
        const float t = std::clamp((turnTime - left) / turnTime, 0.f, 1.f);
        Vec3 angles = wheel.LocalEulerAngles();
        angles.z = begin + (target - begin) * t;
        wheel.SetLocalEulerAngles(angles);
        co_await NextFrame();
    }
    isPlaying = false;
    SetColliders(true);
}

// While the water runs, every seed hole of the bed that shows takes a growth step each frame.
Routine MWCPreschoolWaterSeeds::GrowRoutine() {
    if (!seedAreaR.IsAssigned()) {
        co_await NextFrame();
        co_return;
    }
    seedArea = seedAreaR.Target();
    while (seedArea) {
        for (const Ref<Extensions::MWESeedHole>& hole : seedArea->GetAllInChildren<Extensions::MWESeedHole>())
            if (hole)
                hole->Grow();
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCPreschoolWaterSeeds, MWInteractive, seedAreaR, sound, rotationValve);

} // namespace Mirrowen::Locations
