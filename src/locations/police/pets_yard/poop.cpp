/*
 * Times a poop for each pet that lands and clears the flies when the last poop goes. A collision
 * starts one routine per pet, kept in currentPets under the draggable's id; picking the pet up
 * stops that routine and drops the entry. On the poops themselves, MWCPolicePoopDestroy listens
 * for destruction and switches off the pictures, animation and sound that MWCPoliceBagMachineRing
 * drives.
 */
#include "locations/police/pets_yard/poop.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/police/pets_yard/flies.hpp"

namespace Mirrowen::Locations {

// Stays true after the poop has been laid, until the pet is picked up, because only the
// pointer-down handler erases the entry.
bool MWCPolicePoop::Waiting(const MWDraggableObject& pet) const {
    return currentPets.count(pet.Id()) > 0;
}

void MWCPolicePoop::WhenStarted() {
    coll->OnCollision.Add<&MWCPolicePoop::OnCollisionC>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCPolicePoop::Spawner_OnDraggableSpawned>(this);
}

void MWCPolicePoop::OnCollisionC(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    const Ref<Extensions::MWEPetController> pet =
        collision.collider->Owner().GetInParent<Extensions::MWEPetController>();
    if (!pet)
        return;
    petDraggable = pet->Get<MWDraggableObject>();
    // A pet already listed is skipped, so repeated collisions while it stands there neither start
    // a second wait nor hook the pointer twice.
    if (!petDraggable || currentPets.count(petDraggable->Id()))
        return;
    currentPets[petDraggable->Id()] = Engine::StartRoutine(*this, SpawnPoop(petDraggable));
    petDraggable->OnPointerDown.Add<&MWCPolicePoop::PetDraggable_OnPointerDown>(this);
}

void MWCPolicePoop::PetDraggable_OnPointerDown(Ref<MWBehaviour> sender) {
    const Ref<MWDraggableObject> pet = sender.As<MWDraggableObject>();
    if (!pet)
        return;
    pet->OnPointerDown.Remove<&MWCPolicePoop::PetDraggable_OnPointerDown>(this);
    if (auto it = currentPets.find(pet->Id()); it != currentPets.end()) {
        it->second.Stop();
        currentPets.erase(it);
    }
}

void MWCPolicePoop::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    poopDraggable = draggable;
}

Routine MWCPolicePoop::SpawnPoop(Ref<MWDraggableObject> pet) {
    // The upper end of Range is left out, so Range(60, 120) gives 60 to 119 whole seconds.
    co_await Seconds(static_cast<float>(Engine::GameRandom().Range(WAIT_MIN, WAIT_MAX + 1)));
    // The stock is read after the wait; a spawner empty at that moment gives nothing, and the pet
    // must be picked up and land again for another try.
    if (!spawner || spawner->AvailItemsCount() == 0)
        co_return;
    co_await Poop(pet);
}

Routine MWCPolicePoop::Poop(Ref<MWDraggableObject> pet) {
    co_await Seconds(PUT_AFTER);
    if (!spawner || !pet)
        co_return;
    Ref<MWDraggableObject> given;
    if (!spawner->GenerateNewItem(given) || !given)
        co_return;
    poopDraggable = given;
    if (Ref<Core::MWPhysics> physics = given->Physics()) {
        if (Ref<Engine::Collider2D> touch = physics->DraggableCollider())
            touch->SetEnabled(true);
        physics->UpdateSupportCollider();
        physics->UpdateDragCollider(true, true);
    }
    // It stays touchable, so that it can be carried to the bin.
    given->SetWorldPosition(pet->WorldPosition());
}

void MWCPolicePoopDestroy::WhenStarted() {
    draggable->OnDestroyEvent.Add<&MWCPolicePoopDestroy::Draggable_OnDestroyEvent>(this);
}

void MWCPolicePoopDestroy::Draggable_OnDestroyEvent() {
    // With 3 of 4 left, this poop is the only one out; with two out the count is 2 and the flies
    // stay.
    if (!spawner || spawner->AvailItemsCount() != LAST_OUT || !anim)
        return;
    if (Ref<Extensions::MWEObjectAnimation> flies = anim->Get<Extensions::MWEObjectAnimation>()) {
        flies->ResetAnimation(true);
        flies->StopAnimation(true);
    }
    for (const Ref<Engine::SpriteRenderer>& r : anim->GetAllInChildren<Engine::SpriteRenderer>(false))
        r->SetEnabled(false);
    // The buzz loops, so it would go on over hidden pictures unless stopped here.
    if (Ref<MWCPoliceBagMachineRing> ring = anim->Get<MWCPoliceBagMachineRing>())
        if (ring->ac)
            ring->ac->Stop();
}

MW_REGISTER(MWCPolicePoop, MWBehaviour){MW_FIELDS(MWCPolicePoop, spawner)} MW_REGISTER(MWCPolicePoopDestroy,
                                                                                       MWBehaviour) {
    MW_FIELDS(MWCPolicePoopDestroy, spawner, anim)
}

} // namespace Mirrowen::Locations
