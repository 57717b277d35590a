/*
 * Holding the head runs the water, its loop and a timer; the timer reaching its end calls
 * ResetPet, and letting go cancels it. OnPointerDown and OnPointerUp are the two ends of a press,
 * and washes carries the pending calls between them. The pet is looked up in petSocket separately
 * for the bubbles and for the wash, so what counts for washing is who stands there when the timer
 * ends.
 */
#include "extensions/fire_and_water/shower_head.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/garden_hose.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWCShowerPSPlayer::WhenStarted() {
    if (psInst)
        water = psInst->ParticleSystem();
    if (waterSoundLoop) {
        loop = BorrowSound(*this, waterSoundLoop, {.at = this});
        if (loop) {
            loop->SetLockZToCamera(true);
            loop->SetLoop(true);
        }
    }
    // The place is a saved reference: bound by the time the first frame runs.
    petSocket = rPetSocket;
}

// The particles and the loop are handled independently, so a head with only one of them still
// works.
void MWCShowerPSPlayer::WaterOn(bool on) {
    // Let go, the water stops coming; the drops already out fall on.
    if (water) {
        if (on)
            water->Play();
        else
            water->Stop(true, Engine::ParticleStop::StopEmitting);
    }
    if (loop) {
        if (on)
            loop->Play();
        else
            loop->Stop();
    }
}

void MWCShowerPSPlayer::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    WaterOn(true);
    // The reference is read again on each press; if it gives nothing now, the socket found earlier
    // stays in use.
    if (rPetSocket)
        petSocket = rPetSocket;
    if (psInstBubbles && petSocket && petSocket->Count() > 0)
        if (const Ref<MWDraggableObject> pet = petSocket->FirstChild()) {
            const Vec3 at = pet->GetTransform().Position();
            // The bubbles are moved to the pet before they are started, so they rise from where it
            // stands at the moment of the press.
            psInstBubbles->GetTransform().SetPosition(at);
            if (const Ref<MWEInstantiateParticleSystem> effect = psInstBubbles->Get<MWEInstantiateParticleSystem>())
                bubbles = effect->ParticleSystem();
            if (bubbles)
                bubbles->Play();
        }
    // The wash is scheduled even when the place is empty, so a pet put there during the hold is
    // washed too. With the default delay of 2, letting go after 1.5 seconds washes nothing.
    washes.push_back(After(*this, cleanUpDelay, &MWCShowerPSPlayer::ResetPet));
}

void MWCShowerPSPlayer::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // Sorting is set again throughout the hold, so the head keeps orderOnHold even if something
    // else changes it meanwhile.
    if (const Ref<MWDraggableObject> head = GetObject<MWDraggableObject>())
        head->UpdateSorting(orderOnHold, Core::SpriteLayer::S_INTERACTIVE);
}

void MWCShowerPSPlayer::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    WaterOn(false);
    // Calls that have already run stay in the list until the release, which empties it for the
    // next press.
    for (const TimedCall& wash : washes)
        wash.Cancel();
    washes.clear();
    if (hose)
        hose->layerName = Core::SpriteLayer::S_INTERACTIVE;
}

void MWCShowerPSPlayer::ResetPet() {
    if (!petSocket)
        return;
    // An empty place, or an occupant without a pet controller, ends the wash here with nothing
    // changed.
    const Ref<MWEPetController> pet = petSocket->Owner().GetInChildren<MWEPetController>(false);
    if (!pet)
        return;
    pet->ResetDye(true);
    if (pet->bodyType != PetBodyType::Hamster && pet->bodyType != PetBodyType::Bird)
        pet->ResetPatterns();
    // Dirt already hidden by something else is left as it is.
    if (const Ref<Engine::SceneObject> dirt = pet->DirtOverlay(); !dirt || dirt->ActiveSelf())
        pet->ResetDirtPatterns();
    pet->ChangeToSit();
    pet->removeShampooPS();
}

MW_REGISTER(MWCShowerPSPlayer, MWInteractive) {
    MW_FIELDS(MWCShowerPSPlayer, psInst, waterSoundLoop, psInstBubbles, rPetSocket, cleanUpDelay, hose, orderOnHold);
    type.Operation<&MWCShowerPSPlayer::ResetPet>("ResetPet");
}

} // namespace Mirrowen::Extensions
