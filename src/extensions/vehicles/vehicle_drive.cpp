/*
 * Mirrors a vehicle towards its travel direction and runs its looped engine sound. The owner
 * allocates the loop once, then calls Step per frame with the length of that frame's move; `dir`
 * carries the fade between calls. Without a controller the loop's methods do nothing or return
 * neutral values.
 */
#include "extensions/vehicles/vehicle_drive.hpp"

#include <algorithm>

#include "core/sound/sounds.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

void TurnTowards(Engine::Transform& vehicle, Engine::Vec3 storedScale, Engine::Vec2 from, Engine::Vec2 to) {
    if (Engine::Distance(from, to) < 0.1f)
        return;
    if (to.x > from.x)
        vehicle.SetLocalScale({-1, storedScale.y, storedScale.z});
    else if (to.x < from.x)
        vehicle.SetLocalScale(storedScale);
}

void DriveLoop::Allocate(const Engine::Component& host, const Engine::Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return;
    controller = Core::BorrowSound(host, clip, {.keep = true});
    if (controller) {
        controller->SetVolume(0);
        controller->SetLoop(true);
    }
}

bool DriveLoop::Playing() const {
    return controller && controller->IsPlaying();
}

void DriveLoop::Stop() {
    if (controller)
        controller->Stop();
}

float DriveLoop::Volume() const {
    return controller ? controller->Volume() : 0;
}

float DriveLoop::Pitch() const {
    return controller ? controller->Pitch() : 1;
}

void DriveLoop::Step(const Settings& s, float moveSpeed) {
    if (!controller)
        return;
    // With whenIdle set, the direction comes from FadeIn and FadeOut instead.
    if (!s.whenIdle) {
        if (moveSpeed > s.minSpeed && dir < 1)
            dir = 1;
        else if (moveSpeed <= s.minSpeed && dir > 0)
            dir = -1;
    }
    if (dir != 0) {
        if (!controller->IsPlaying())
            controller->Play();
        // At the default speed of 0.5, a frame of 0.02 s changes the volume by 0.02 * 0.5 * 10 =
        // 0.1.
        controller->SetVolume(
            std::clamp(controller->Volume() + Engine::DeltaTime() * s.speed * 10 * static_cast<float>(dir), 0.f, 1.f));
        if (controller->Volume() > s.maxVolume) {
            controller->SetVolume(s.maxVolume);
            dir = 0;
        } else if (controller->Volume() <= 0) {
            // Clearing dir as well keeps the next Step from starting the silent loop again.
            controller->Stop();
            controller->SetVolume(0);
            dir = 0;
        }
    }
    if (moveSpeed > 0.01f && s.pitch) {
        // Equal bounds would divide by zero. With the defaults 0.01 and 0.5, a step of 0.255 gives
        // t = 0.245 / 0.49 = 0.5.
        const float t = s.minSpeed == s.normalSpeed
                            ? 0
                            : std::clamp((moveSpeed - s.minSpeed) / (s.normalSpeed - s.minSpeed), 0.f, 1.f);
        controller->SetPitch(s.pitch->Evaluate(t));
    }
}

} // namespace Mirrowen::Extensions
