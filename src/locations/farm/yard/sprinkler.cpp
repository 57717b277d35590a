/*
 * Waters the seed sockets in reach for a limited time after a tap. Begin prepares the sound, the
 * two jets and the socket list, then listens for taps; Tapped either starts Spray or cuts it
 * short. Both ways of ending go through StopWater, and isOn tells Tapped which of the two applies.
 */
#include "locations/farm/yard/sprinkler.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseWaterSpray::WhenStarted() {
    beginning.Restart(this, Begin());
}

Routine MWCFarmHouseWaterSpray::Begin() {
    co_await Engine::EndOfFrame();
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    isOn = false;
    if (leftParticle)
        leftPS = leftParticle->ParticleSystem();
    if (rightParticle)
        rightPS = rightParticle->ParticleSystem();
    // Found afresh at every start: the list a save brought back is not added to.
    seedAreaSockets.clear();
    if (seedAreas)
        for (const Ref<MWSocket>& s : seedAreas->Owner().GetAllInChildren<MWSocket>(false))
            if (s)
                seedAreaSockets.push_back(s);
    // Taps are listened for last, so none can start Spray before the sound, the jets and the
    // sockets are in place.
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCFarmHouseWaterSpray::Tapped>(this);
}

void MWCFarmHouseWaterSpray::Tapped() {
    if (!isOn) {
        spraying.Restart(this, Spray());
        return;
    }
    // A stopped Spray does not reach the StopWater at its own end, so it is called here.
    spraying.Stop();
    StopWater();
}

Routine MWCFarmHouseWaterSpray::Spray() {
    isOn = true;
    if (ac)
        ac->Play();
    if (leftPS)
        leftPS->Play();
    if (rightPS)
        rightPS->Play();
    // With a step of 0.05 seconds, 7.5 seconds give a hole in reach about 150 calls of Grow at
    // most, and fewer when frames last longer than a step. The position is read anew in each
    // round, so a sprinkler that is moved waters what is near it now.
    const float end = Engine::Time() + Duration;
    while (Engine::Time() < end) {
        const Vec2 here = WorldPosition();
        for (const Ref<MWSocket>& s : seedAreaSockets)
            if (s && (s->WorldPosition() - here).Magnitude() < Reach)
                if (Ref<Extensions::MWESeedHole> hole = s->Get<Extensions::MWESeedHole>())
                    hole->Grow();
        co_await Seconds(Step);
    }
    StopWater();
}

void MWCFarmHouseWaterSpray::StopWater() {
    isOn = false;
    if (ac)
        ac->Stop();
    if (leftPS)
        leftPS->Stop();
    if (rightPS)
        rightPS->Stop();
}

MW_COMPONENT(MWCFarmHouseWaterSpray, MWBehaviour, leftParticle, rightParticle, seedAreas, loopSound, isOn,
             seedAreaSockets);

} // namespace Mirrowen::Locations
