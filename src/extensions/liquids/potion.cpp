/*
 * Hides the doll that drank the potion, lets the hidden thing fall out, and later undoes both.
 * Hovering at a mouth stores characterToHide; when the food item reports that it is consumed,
 * HandleConsumed passes that doll to Transform, which records it in hiddenCharacter and starts two
 * timers. The way back is ReEnableCharacter, reached from the spell timer, a save or
 * FixReEnableCharacter, and it does nothing unless hiddenCharacter is set. Until then the potion
 * stays in the room out of sight, because it holds the timers and the references.
 */
#include "extensions/liquids/potion.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEPotion::WhenStarted() {
    if (particle)
        if (Ref<Engine::ParticleSystem> made = particle->ParticleSystem())
            boomParticle = made;
    draggable = Get<Core::MWDraggableObject>();
    // An object set in the fields wins. Child(1) is the second child, hence the test for more than
    // one.
    if (!objectToSpawn && GetTransform().ChildCount() > 1)
        objectToSpawn = GetTransform().Child(1)->Owner().Get<Core::MWDraggableObject>();
    potion = Get<MWEFoodItem>();
    if (potion)
        potion->OnConsumed.Add<&MWEPotion::HandleConsumed>(this);
    if (draggable) {
        // Held still at a mouth counts as aimed too, as a finger that moves.
        draggable->OnOverHoverDrag.Add<&MWEPotion::HandleHoverDrag>(this);
        draggable->OnOverHoverHold.Add<&MWEPotion::HandleHoverDrag>(this);
    }
}

void MWEPotion::HandleHoverDrag(Ref<Core::MWHovering> hover) {
    // A null hover, or one that belongs to no doll, clears the reference, so the last sip counts
    // for the doll at the latest hover only.
    characterToHide = hover ? hover->GetInParent<MWECharacterController>(true) : Ref<MWECharacterController>();
}

void MWEPotion::HandleConsumed() {
    if (!characterToHide) {
        // With no doll to transform, the food item's state goes back to 0 and the potion stays as
        // it is.
        if (potion)
            potion->currentState = 0;
        Engine::LogWarning("characterToHide is null!");
        return;
    }
    const Ref<Core::MWSocket> accessory = characterToHide->socketData.accesory;
    const Ref<Core::MWDraggableObject> worn = accessory ? accessory->FirstChild() : Ref<Core::MWDraggableObject>();
    if (worn && worn->Owner().Name().find("parachute") != std::string::npos)
        return;
    Transform(*characterToHide);
}

void MWEPotion::Transform(MWECharacterController& character) {
    if (hiddenCharacter)
        ReEnableCharacter();
    // Both hands are emptied and the doll is taken out of its seat before it is hidden, so no
    // socket keeps hold of a doll that is out of sight.
    for (const Ref<Core::MWSocket>& hand : {character.socketData.leftHand, character.socketData.rightHand})
        if (hand)
            hand->DiscardAll();
    const Ref<Core::MWDraggableObject> body = character.DraggableObject();
    if (body)
        if (Ref<Core::MWSocket> seat = body->CurrentSocketParent())
            seat->Discard(*body);
    // Looked up again in case the start found no hidden thing.
    if (!objectToSpawn && GetTransform().ChildCount() > 1)
        objectToSpawn = GetTransform().Child(1)->Owner().Get<Core::MWDraggableObject>();
    const Vec2 at = character.WorldPosition();
    if (objectToSpawn) {
        // Taken out of the potion before the potion's sprites and colliders go off. The thing
        // falls from where the potion is, while the burst plays where the doll stood.
        objectToSpawn->GetTransform().SetParent(nullptr, true);
        objectToSpawn->Owner().SetActive(true);
        objectToSpawn->SetWorldPosition(WorldPosition());
        objectToSpawn->BeginDrop();
    }
    if (boomParticle) {
        boomParticle->GetTransform().SetPosition({at.x, at.y, boomParticle->GetTransform().Position().z});
        boomParticle->Play();
    }
    ShowPotion(false);
    stopFall.Restart(this, YStopFall());
    if (body)
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->DropDraggable(*body);
    character.HideCharacter();
    // Kept apart from characterToHide, which a later hover may change while the spell runs.
    hiddenCharacter = Ref<MWECharacterController>(&character);
    spell.Restart(this, YSpell());
}

void MWEPotion::ShowPotion(bool show) {
    if (Ref<Core::MWSprites> sprites = draggable ? draggable->Sprites() : Get<Core::MWSprites>())
        sprites->Owner().SetActive(show);
    SetColliders(show);
}

Engine::Routine MWEPotion::YStopFall() {
    co_await Engine::Seconds(FallTime);
    StopFall();
}

void MWEPotion::StopFall() {
    if (!draggable)
        return;
    // Ends the fall for good: the position is locked, the falling routine is dropped, and a
    // kinematic body is no longer moved by gravity. Leaving the parent keeps the world position,
    // so the potion stays where it came to rest.
    draggable->lockPosition = true;
    draggable->SetFallingCorutine({});
    Engine::StopAllRoutines(*draggable);
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->SetKinematic(true);
    GetTransform().SetParent(nullptr, true);
}

Engine::Routine MWEPotion::YSpell() {
    co_await Engine::Seconds(SpellTime);
    if (hiddenCharacter)
        ReEnableCharacter();
}

void MWEPotion::FixReEnableCharacter() {
    if (!hiddenCharacter)
        return;
    // Transform took the doll out of its seat, so a socket here means that it was put into one
    // since; the spell then runs on to its normal end.
    const Ref<Core::MWDraggableObject> body = hiddenCharacter->DraggableObject();
    if (body && body->CurrentSocketParent())
        return;
    spell.Stop();
    stopFall.Stop();
    ReEnableCharacter();
}

void MWEPotion::WhenSaving() {
    // A potion that has not started has not subscribed to anything, so it has transformed nobody.
    if (!HasStarted())
        return;
    spell.Stop();
    stopFall.Stop();
    ReEnableCharacter();
}

void MWEPotion::ReEnableCharacter() {
    // Only the doll this potion hid: another doll the potion was held at since is not under the spell.
    if (!hiddenCharacter)
        return;
    MWECharacterController& character = *hiddenCharacter;
    const Ref<Core::MWDraggableObject> body = character.DraggableObject();
    const Ref<Core::MWPhysics> physics = body ? body->Physics() : Ref<Core::MWPhysics>();
    if (objectToSpawn) {
        const Ref<Core::MWPhysics> thing = objectToSpawn->Physics();
        // The lowest point of the thing marks the ground it stands on, and the doll is placed
        // there first. Without physics the thing's own position has to do.
        const Vec3 low = thing ? thing->getLowestPoint() : objectToSpawn->WorldPosition3();
        character.SetWorldPosition({low.x, low.y});
    }
    character.ShowCharacter();
    if (physics) {
        // Lifted by its own foot height, so that the fall settles it on the surface below.
        const Vec3 foot = physics->getLowestPoint();
        // With the doll at y 2.0 and its foot at 1.2, this gives 2.0 + 0.8 + 0.05 = 2.85, which
        // puts the foot at 2.05, just above the point where the doll was placed.
        character.SetWorldPositionY(character.WorldPositionY() + (character.WorldPositionY() - foot.y) + 0.05f);
    }
    if (body)
        body->BeginDrop();
    Ref<Core::MWPlacementCollider> surface = physics ? physics->PlacementHit(0, true, nullptr) : nullptr;
    if (!surface && physics)
        if (Ref<Engine::Collider2D> support = physics->SupportCollider()) {
            // With no surface found, a ray goes upwards from the bottom of the support collider to
            // find a floor above it. The trigger setting is shared by all 2D queries, so it is put
            // back right after the cast.
            const bool was = Engine::Physics2D::QueriesHitTriggers();
            Engine::Physics2D::SetQueriesHitTriggers(false);
            const Engine::RaycastHit2D hit =
                Engine::Physics2D::Raycast({WorldPositionX(), support->GetBounds().Min().y}, {0, 1},
                                           Engine::Physics2D::Infinity, Engine::LayerMaskOf({"L_FLOOR"}));
            Engine::Physics2D::SetQueriesHitTriggers(was);
            if (hit) {
                const float height = support->GetBounds().Size().y;
                character.SetWorldPositionY(hit.point.y - support->Offset().y + height);
                surface = physics->PlacementHit(0, false, nullptr);
            }
        }
    if (surface)
        surface->UpdateOrdering();
    if (objectToSpawn) {
        if (Ref<Core::MWPhysics> thing = objectToSpawn->Physics())
            thing->SetSimulated(true);
        // The second burst plays where the thing is now, so its position is read before the thing
        // goes back into the potion.
        if (boomParticle) {
            const Vec3 p = objectToSpawn->WorldPosition3();
            boomParticle->GetTransform().SetPosition({p.x, p.y, boomParticle->GetTransform().Position().z});
            boomParticle->Play();
        }
        // Sent while the thing is still active, before the next step switches it off.
        if (Ref<Engine::StateMachine> machine = objectToSpawn->Get<Engine::StateMachine>())
            machine->SendEvent("event1");
        objectToSpawn->Owner().SetActive(false);
        objectToSpawn->GetTransform().SetParent(&GetTransform(), false);
        objectToSpawn->GetTransform().SetLocalPosition({0, 0, 0});
    }
    // Stopped before the lock is lifted: when the spell ends within the first five seconds, a
    // pending StopFall would lock the potion again.
    stopFall.Stop();
    if (draggable)
        draggable->lockPosition = false;
    ShowPotion(true);
    characterToHide = {};
    hiddenCharacter = {};
    DestroyMe();
}

MW_REGISTER(MWEPotion, MWBehaviour) {
    using P = MWEPotion;
    MW_FIELDS(P, objectToSpawn, particle, boomParticle)
    type.Operation<&P::ReEnableCharacter>("ReEnableCharacter");
    type.Operation<&P::FixReEnableCharacter>("FixReEnableCharacter");
}

} // namespace Mirrowen::Extensions
