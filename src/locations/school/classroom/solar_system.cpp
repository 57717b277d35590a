/*
 * Turns each planet's pivot a little every frame while isOn is set, then turns the pictures back
 * to the camera. A tap flips the flag and starts or stops the hum and the routine together.
 */
#include "locations/school/classroom/solar_system.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCSchoolSolarSystem::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolSolarSystem::Clickable_OnPointerDown>(this);
    loop = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (loop)
        loop->SetLoop(true);
    // Faces the pictures once now, as the routine does not run before the first tap.
    FacePlanets();
}

void MWCSchoolSolarSystem::Clickable_OnPointerDown() {
    isOn = !isOn;
    if (isOn) {
        if (loop && !loop->IsPlaying())
            loop->Play();
        rotating.Restart(this, RotatePlanets());
    } else {
        if (loop && loop->IsPlaying())
            loop->Stop();
        rotating.Stop();
    }
}

// Each planet's picture is turned to the camera, so that it shows whole wherever its pivot has turned it.
void MWCSchoolSolarSystem::FacePlanets() {
    // The camera manager's game camera is preferred, the main camera the fallback; with neither,
    // the pictures keep their rotation.
    const Engine::Camera* camera =
        Core::MWCameraManager::Instance ? Core::MWCameraManager::Instance->GameCamera() : Engine::Camera::Main().Get();
    if (!camera)
        return;
    for (const Ref<Engine::SceneObject>& pivot : planets)
        if (pivot && pivot->GetTransform().ChildCount() > 0)
            pivot->GetTransform().Child(0)->SetRotation(camera->GetTransform().Rotation());
}

Routine MWCSchoolSolarSystem::RotatePlanets() {
    while (isOn) {
        // Scaling by the frame time keeps the speed even: a frame of 0.02 seconds turns 0.7
        // degrees, and a full circle takes about 10.3 seconds.
        const float step = DegreesPerSecond * Engine::DeltaTime();
        for (const Ref<Engine::SceneObject>& pivot : planets)
            if (pivot) {
                Engine::Transform& t = pivot->GetTransform();
                // Multiplying on the right turns the pivot about its own y axis, so a tilted orbit
                // keeps its tilt.
                t.SetLocalRotation(t.LocalRotation() * Engine::Quat::Euler({0, step, 0}));
            }
        // This must follow the turning, which carries the pictures round with their pivots.
        FacePlanets();
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCSchoolSolarSystem, MWBehaviour, loopSound, planets);

} // namespace Mirrowen::Locations
