/*
 * Catches things that reach the sea floor, lifts them off it and lets a press interrupt the lift;
 * two small helpers deal with the sound of landings. A landing reported by the placement collider
 * ends the fall, turns contact with the water surfaces back on and begins a tween named "up". When
 * that tween starts, the thing's own press event is tied to StopRising, which ends the tween by
 * the same name.
 */
#include "locations/beach/sea/sea_bottom.hpp"

#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/beach/sea/sea.hpp"

namespace Mirrowen::Locations {

namespace {

// Prefers the body's object, because the collider that was hit may sit on a child, where a search
// for the draggable would miss it. Null when the collision carries neither.
Engine::SceneObject* Lander(const Engine::Collision2D& collision) {
    if (collision.rigidbody)
        return &collision.rigidbody->Owner();
    return collision.collider ? &collision.collider->Owner() : nullptr;
}

} // namespace

void MWCBeachBottomCollider::WhenStarted() {
    placementCollider = Get<Core::MWPlacementCollider>();
    if (placementCollider)
        placementCollider->OnCollision.Add<&MWCBeachBottomCollider::HandleCollision>(this);
    // Collected once, at the start: a water surface that appears later is not in this list and is
    // left out when contact is restored.
    waterColliders.clear();
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            for (const Ref<MWCWater>& w : root->GetAllInChildren<MWCWater>(true))
                waterColliders.push_back(w);
}

void MWCBeachBottomCollider::HandleCollision(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = Lander(collision);
    const Ref<MWDraggableObject> d = lander ? lander->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->StopFalling();
    const Ref<Core::MWPhysics> physics = d->Physics();
    // Held still, so that the rise is not pulled back down by the fall.
    if (physics)
        physics->SetKinematic(true);
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    // Passing false turns collisions between the thing's support and each surface back on; a pair
    // left ignored would let it drop through the water again at its next release.
    if (support)
        for (const Ref<MWCWater>& w : waterColliders)
            if (w)
                if (const Ref<Engine::Collider2D> surface = w->Get<Engine::Collider2D>())
                    Engine::Physics2D::IgnoreCollision(*support, *surface, false);
    const Core::Rectangle b = Core::MWUtilities::CalculateBoundsFromRenderers(d->Owner(), nullptr, {});
    // Half the drawn height plus the gap: a thing 2 units high gets 1 + 0.4 = 1.4 units, about
    // 0.28 seconds at RiseSpeed. A height that is not finite counts as 0, leaving 0.4.
    Move(d, (std::isfinite(b.height) ? b.height : 0) / 2 + AboveSand);
}

void MWCBeachBottomCollider::Move(Ref<MWDraggableObject> draggable, float amount) {
    const Ref<MWCBeachBottomCollider> self(this);
    Engine::Tween::Move(draggable->Owner(), {0, amount, 0})
        .Axes(Engine::Axes::Y)
        .Speed(RiseSpeed)
        .Ease(Engine::Ease::Linear)
        .Name("up")
        .OnStart([self, draggable] {
            // The references are tested again because either object may be gone by the time the
            // tween calls back.
            if (self && draggable)
                self->HandleTween(draggable);
        });
}

void MWCBeachBottomCollider::HandleTween(Ref<MWDraggableObject> draggable) {
    // Removing first keeps a single subscription when a thing lands again without a press in
    // between.
    draggable->OnPointerDown.Remove<&MWCBeachBottomCollider::StopRising>(this);
    draggable->OnPointerDown.Add<&MWCBeachBottomCollider::StopRising>(this);
}

void MWCBeachBottomCollider::StopRising(Ref<MWBehaviour> sender, Vec2) {
    const Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->OnPointerDown.Remove<&MWCBeachBottomCollider::StopRising>(this);
    // Only the pressed thing stops; anything else on its way up goes on rising.
    Engine::Tween::Stop(d->Owner(), "up");
}

void MWCCustomColliderSound::WhenCollisionEnter(const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = Lander(collision);
    if (!lander)
        return;
    const Ref<Core::MWAudioController> c =
        PlayOnce(*this, collisionSound, {.volume = volume, .at = &lander->GetTransform(), .distance = 1});
    if (!c)
        return;
    c->SetPitch(dropPitch);
    // The sound starts at the lander's place, then takes the depth of the camera bounds if there
    // are any; x and y stay as they were.
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (const Core::MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr)
        c->SetWorldPositionZ(bounds->WorldPositionZ());
}

// Nothing here restores the volume on the way out, so leaving the region does not bring the drop
// sound back.
void MWCDraggableMuteTrigger::WhenTriggerEnter(Engine::Collider2D& other) {
    if (const Ref<MWDraggableObject> d = other.Owner().Get<MWDraggableObject>())
        d->dropSoundVolume = 0;
}

MW_COMPONENT(MWCBeachBottomCollider, MWBehaviour);
MW_COMPONENT(MWCCustomColliderSound, MWBehaviour, collisionSound, volume, dropPitch);
MW_COMPONENT(MWCDraggableMuteTrigger, MWBehaviour);

} // namespace Mirrowen::Locations
