/*
 * Rinses shampoo foam off a seated doll with a delayed routine. Her arrival, the water starting
 * and a per-frame watch can each ask for it through DestroyParticle, which goes ahead only if she
 * has foam and the water runs. The shared destroyInitiated flag lets one countdown run at a time.
 * Leaving the seat and stopping the water both lead to StopRinsing, which ends the running
 * routines.
 */
#include "locations/beautycontest/salon/hair_washer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/location_kit/particles_when_pressed.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCBeautyContestHairWasher::WhenStarted() {
    particleInst = Get<Extensions::MWEInstantiateParticleSystem>();
    psClick = Get<Extensions::MWCOnClickParticleSystemLoop>();
    // Handlers are added only when both are there, which is why WaterOn reads sittingSocket
    // without a check.
    if (!sittingSocket || !psClick)
        return;
    sittingSocket->OnReceivedObject.Add<&MWCBeautyContestHairWasher::SittingSocket_OnReceivedObject>(this);
    sittingSocket->OnRemovedObject.Add<&MWCBeautyContestHairWasher::StopRinsing>(this);
    psClick->OnPlayParticleSystem.Add<&MWCBeautyContestHairWasher::WaterOn>(this);
    psClick->OnStopParticleSystem.Add<&MWCBeautyContestHairWasher::StopRinsing>(this);
}

bool MWCBeautyContestHairWasher::WaterRuns() {
    // The particle system is fetched anew on each call; a missing effect or system counts as water
    // that is off.
    const Ref<Engine::ParticleSystem> water = particleInst ? particleInst->ParticleSystem() : nullptr;
    return water && water->IsPlaying();
}

void MWCBeautyContestHairWasher::DestroyParticle(MWDraggableObject& draggable, float delay) {
    const Ref<MWECharacterController> doll = draggable.Get<MWECharacterController>();
    if (doll && doll->hasShampooPS() && WaterRuns())
        Engine::StartRoutine(*this, DestroyShampooParticle(doll, delay));
}

Routine MWCBeautyContestHairWasher::DestroyShampooParticle(Ref<MWECharacterController> character, float delay) {
    // The watch asks again on every frame while the foam lasts. With a delay of 1 second at 60
    // frames a second, about sixty requests fall within one countdown, and they end here.
    if (destroyInitiated)
        co_return;
    destroyInitiated = true;
    co_await Seconds(delay);
    // She or her foam may have gone during the wait, so both are checked again.
    if (character && character->hasShampooPS())
        character->removeShampooPS();
    destroyInitiated = false;
}

// While she sits, foam that comes on her under running water is rinsed off too.
Routine MWCBeautyContestHairWasher::YCheckForParticleRenewal(Ref<MWDraggableObject> draggable) {
    while (Enabled() && draggable) {
        if (WaterRuns())
            if (const Ref<MWECharacterController> doll = draggable->Get<MWECharacterController>();
                doll && doll->hasShampooPS())
                DestroyParticle(*draggable, destroyDelay);
        co_await NextFrame();
    }
}

void MWCBeautyContestHairWasher::SittingSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    DestroyParticle(*draggable, destroyDelay);
    Engine::StartRoutine(*this, YCheckForParticleRenewal(draggable));
}

void MWCBeautyContestHairWasher::WaterOn() {
    // DestroyParticle asks WaterRuns itself, so a rinse starts here only if the water already
    // reports playing when this event arrives.
    if (sittingSocket->Count() == 1)
        if (const Ref<MWDraggableObject> seated = sittingSocket->FirstChild())
            DestroyParticle(*seated, destroyDelay);
}

void MWCBeautyContestHairWasher::StopRinsing() {
    Engine::StopAllRoutines(*this);
    // A routine stopped during its wait never reaches its own reset of the flag; left true, it
    // would turn away every later rinse.
    destroyInitiated = false;
}

MW_REGISTER(MWCBeautyContestHairWasher, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestHairWasher, sittingSocket, destroyDelay);
}

} // namespace Mirrowen::Locations
