/*
 * Toggles the sails, the sound and the particles on each press. isOn is the state that is kept,
 * while the turning routine does the moving; as the routine itself starts the particles, a mill
 * that is on at start gets them without a press. Stopping the routine leaves the rotation at its
 * last angle, and the next start begins again from 0.
 */
#include "locations/farm/yard/windmill.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

bool MWCFarmHouseWindMill::IsSounding() const {
    return ac && ac->IsPlaying();
}

void MWCFarmHouseWindMill::WhenStarted() {
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    if (isOn)
        turning.Restart(this, RotateWindMill());
}

void MWCFarmHouseWindMill::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (!isOn) {
        if (ac)
            ac->Stop();
        turning.Stop();
        ParticleManager(false);
        return;
    }
    if (ac)
        ac->Play();
    turning.Restart(this, RotateWindMill());
}

Routine MWCFarmHouseWindMill::RotateWindMill() {
    ParticleManager(true);
    // Has no end of its own and runs until turning is stopped. A turn reaches 359 degrees at t = 1
    // and is then set to 0, the one degree that closes the circle; at t = 0.5 the sails stand at
    // 179.5.
    while (true) {
        co_await Over(TurnTime, [&](float t) { SetLocalRotation(359 * t); });
        SetLocalRotation(0);
    }
}

void MWCFarmHouseWindMill::ParticleManager(bool turnOn) {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p :
         Owner().GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true)) {
        if (!p)
            continue;
        if (turnOn)
            p->Play();
        else
            p->Stop();
    }
}

MW_COMPONENT(MWCFarmHouseWindMill, MWInteractive, isOn, loopSound);

} // namespace Mirrowen::Locations
