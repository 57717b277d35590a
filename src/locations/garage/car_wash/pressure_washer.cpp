#include "locations/garage/car_wash/pressure_washer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/shared/car_body_probe.hpp"

namespace Mirrowen::Locations {

void MWCGarageWaterMachine::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (SoundCtrl)
        SoundCtrl->SetLoop(true);
    if (draggable) {
        draggable->OnPointerHold.Add<&MWCGarageWaterMachine::Held>(this);
        draggable->OnPointerUp.Add<&MWCGarageWaterMachine::Stop>(this);
    }
}

bool MWCGarageWaterMachine::Spraying() const {
    return ps && ps->isPlaying;
}

void MWCGarageWaterMachine::Held() {
    const Vec3 tip = (point ? point->GetTransform() : GetTransform()).Position();
    const Engine::RaycastHit2D found = ProbeCarBody({tip.x, tip.y});
    hit = static_cast<bool>(found.collider);
    if (!hit) {
        Stop();
        return;
    }
    if (ps && !ps->isPlaying)
        ps->Play();
    if (SoundCtrl && !SoundCtrl->IsPlaying())
        SoundCtrl->Play();
    // The car body may be a part of the car: the car is the body or holds it. The mud starts fading once, when the
    // jet first reaches it; a fade started in every held frame would add up and take the mud off at once.
    Ref<MWCGarageCarTire> car = found.collider->GetInParent<MWCGarageCarTire>(true);
    if (car && car->carMud && car->carMud->mudy > 0) {
        car->carMud->mudy = 0;
        car->carMud->SlowUpdateMud();
    }
}

void MWCGarageWaterMachine::Stop() {
    if (ps && ps->isPlaying)
        ps->Stop();
    if (SoundCtrl)
        SoundCtrl->Stop();
}

MW_COMPONENT(MWCGarageWaterMachine, MWBehaviour, point, ps, Sound);

} // namespace Mirrowen::Locations
