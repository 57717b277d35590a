/*
 * Joins socket events to shampoo removal in two ways. The first component decides once, at the
 * moment a doll arrives, by asking the shower's state machine. The second only notes arrivals and
 * departures in its handlers and leaves the rinsing to a repeating timer, which looks at whether
 * the water particles are playing.
 */
#include "locations/apartment/bathroom/shower_bubbles.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCApartmentShowerBubbleDestroyer::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCApartmentShowerBubbleDestroyer::SocketReceive>(this);
}

void MWCApartmentShowerBubbleDestroyer::SocketReceive(Ref<MWDraggableObject> draggable) {
    const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    if (!character)
        return;
    charContr = character;
    Engine::SceneObject* shower = RShowerFsm;
    if (!shower)
        return;
    const Ref<Engine::StateMachine> machine = shower->Get<Engine::StateMachine>();
    if (!machine)
        return;
    // A machine without this flag counts as a shower that is off. The flag is read only on
    // arrival, so starting the shower later does not rinse a doll already in place.
    if (machine->GetBool("isRunning").value_or(false) && character->hasShampooPS())
        character->removeShampooPS();
}

void MWCApartmentShowerBubbleDestroyer1::WhenStarted() {
    _part = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
    checking = Every(*this, checkInterval, [this] { CheckShampoo(); });
}

// The tub is followed once its socket is known after a load; a later load finds the same socket followed already.
void MWCApartmentShowerBubbleDestroyer1::WhenLoaded() {
    const Ref<MWSocket> tub = bathtubSocket.GetTarget<MWSocket>();
    // Without this comparison, a second load would add both handlers to the same socket again.
    if (!tub || tub == followed)
        return;
    followed = tub;
    tub->OnReceivedObject.Add<&MWCApartmentShowerBubbleDestroyer1::SocketReceive>(this);
    tub->OnRemovedObject.Add<&MWCApartmentShowerBubbleDestroyer1::SocketRemove>(this);
}

void MWCApartmentShowerBubbleDestroyer1::SocketReceive(Ref<MWDraggableObject> draggable) {
    // Something that is not a doll leaves charContr empty while hasChar still becomes true, which
    // is why CheckShampoo tests both.
    charContr = draggable->Get<Extensions::MWECharacterController>();
    hasChar = true;
}

void MWCApartmentShowerBubbleDestroyer1::SocketRemove() {
    // charContr keeps the last doll after she leaves; this flag alone stops her from being rinsed.
    hasChar = false;
}

bool MWCApartmentShowerBubbleDestroyer1::ShowerIsOn() const {
    if (!_part)
        return false;
    const Ref<Engine::ParticleSystem> ps = _part->ParticleSystem();
    return ps && ps->IsPlaying();
}

void MWCApartmentShowerBubbleDestroyer1::CheckShampoo() {
    if (!ShowerIsOn())
        return;
    if (hasChar && charContr) {
        Extensions::SparkleClean(charContr->Owner());
        charContr->removeShampooPS();
    }
    // The pet comes from its registered field and not from the tub's socket, so hasChar plays no
    // part here.
    if (pet) {
        pet->removeShampooPS();
        pet->ResetDirtPatterns();
        Extensions::SparkleClean(pet->Owner());
    }
}

MW_COMPONENT(MWCApartmentShowerBubbleDestroyer, MWBehaviour, RShowerFsm);
MW_REGISTER(MWCApartmentShowerBubbleDestroyer1, MWBehaviour) {
    MW_FIELDS(MWCApartmentShowerBubbleDestroyer1, bathtubSocket, charContr, hasChar);
    type.Field<&MWCApartmentShowerBubbleDestroyer1::pet>("pet").Private();
}

} // namespace Mirrowen::Locations
