/*
 * Each pet received gets a Poop routine of its own, tagged by the pet so that its removal stops
 * that one and no other. The routine frees the socket, waits, has the spawner put out a dropping
 * and places it at the pet. The spawner's event passes the dropping over through poopDraggable.
 */
#include "locations/petstore/playground/potty_spot.hpp"

#include <cstdint>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPetstorePetsPoop::WhenStarted() {
    if (poopSound) {
        const Engine::Component* parent = GetTransform().Parent();
        ac = BorrowSound(*this, poopSound, {.at = parent ? parent : this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCPetstorePetsPoop::HandleSpawned>(this);
    socket->OnReceivedObject.Add<&MWCPetstorePetsPoop::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCPetstorePetsPoop::HandleRemoved>(this);
}

std::string MWCPetstorePetsPoop::TagOf(const MWDraggableObject& pet) {
    // The owner's address differs between objects alive at the same time, so several pets can be
    // waiting at once without sharing a tag.
    return "pet" + std::to_string(reinterpret_cast<std::uintptr_t>(&pet.Owner()));
}

void MWCPetstorePetsPoop::HandleSpawned(Ref<MWDraggableObject> dropping) {
    poopDraggable = dropping;
}

void MWCPetstorePetsPoop::HandleReceived(Ref<MWDraggableObject> pet) {
    Engine::StartRoutine(*this, Poop(pet), TagOf(*pet));
}

void MWCPetstorePetsPoop::HandleRemoved(Ref<MWDraggableObject> pet) {
    Engine::StopRoutine(*this, TagOf(*pet));
}

Routine MWCPetstorePetsPoop::Poop(Ref<MWDraggableObject> pet) {
    co_await Seconds(0.03f);
    if (!pet)
        co_return;
    // Let go without a word to the spot's listeners: the pet stays where it stands, and the spot is free again.
    socket->RemoveOnBeforeRecieveObject(*pet);
    // The parent given here is also the mark for later: if the pet hangs from anything else after
    // three seconds, it has been moved and no dropping comes.
    Engine::Transform* stand = GetTransform().Parent();
    pet->GetTransform().SetParent(stand, true);
    pet->UpdateSorting(1000, Core::SpriteLayer::S_INTERACTIVE);
    co_await Seconds(3);
    // Picked up meanwhile: a carried pet may keep its parent, so being carried counts too.
    if (!pet || pet->GetTransform().Parent() != stand || pet->IsMoving())
        co_return;
    // HandleSpawned fills poopDraggable, which is read straight after this call, so the spawner
    // has to raise its event before it returns.
    if (spawner)
        spawner->GenerateNewItem();
    if (!poopDraggable)
        co_return;
    if (const Ref<Core::MWPhysics> physics = poopDraggable->Physics())
        if (const Ref<Engine::Collider2D> sensing = physics->DraggableCollider())
            sensing->SetEnabled(false);
    if (ac && !ac->IsPlaying())
        ac->Play();
    const Vec3 at = pet->GetTransform().Position();
    // A pet at x 2, y 1 gets its dropping at y 1.18 and x between 1.95 and 2.05; the spread keeps
    // droppings from piling up on exactly one point.
    poopDraggable->GetTransform().SetPosition({at.x + Engine::GameRandom().Range(-0.05f, 0.05f), at.y + 0.18f, at.z});
}

MW_COMPONENT(MWCPetstorePetsPoop, MWBehaviour, spawner, poopSound);

} // namespace Mirrowen::Locations
