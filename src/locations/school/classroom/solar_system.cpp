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

Routine MWCSchoolSolarSystem::RotatePlanets() {
    while (isOn) {
        const Engine::Camera* camera = Core::MWCameraManager::Instance ? Core::MWCameraManager::Instance->GameCamera()
                                                                       : Engine::Camera::Main().Get();
        const float step = DegreesPerSecond * Engine::DeltaTime();
        for (const Ref<Engine::SceneObject>& pivot : planets) {
            if (!pivot)
                continue;
            Engine::Transform& t = pivot->GetTransform();
            t.SetLocalRotation(t.LocalRotation() * Engine::Quat::Euler({0, step, 0}));
            if (t.ChildCount() > 0 && camera)
                t.Child(0)->SetRotation(camera->GetTransform().Rotation());
        }
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCSchoolSolarSystem, MWBehaviour, loopSound, planets);

} // namespace Mirrowen::Locations
