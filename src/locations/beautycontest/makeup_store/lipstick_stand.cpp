/*
 * Listens to a constant spawner and sets the local rotation of each draggable it reports as added
 * to rotationTo.
 */
#include "locations/beautycontest/makeup_store/lipstick_stand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCResetTransformOnSpawn::WhenEnabled() {
    if (!spawner)
        spawner = Get<Core::MWConstantSpawner>();
    // Enabled again, it listens once, not twice.
    if (!spawner || subscribed == spawner)
        return;
    spawner->OnDraggableAdded.Add<&MWCResetTransformOnSpawn::HandleDraggableAdded>(this);
    // Remembering the spawner makes the guard above work: on a second enabling with the same
    // spawner the method returns early, while a different one gets its own subscription.
    subscribed = spawner;
}

void MWCResetTransformOnSpawn::HandleDraggableAdded(Ref<MWBehaviour> target) {
    if (const Ref<MWDraggableObject> draggable = target->Get<MWDraggableObject>())
        SetDraggableTransform(*draggable);
}

void MWCResetTransformOnSpawn::SetDraggableTransform(MWDraggableObject& draggable) {
    draggable.SetLocalRotation(rotationTo);
}

MW_COMPONENT(MWCResetTransformOnSpawn, MWBehaviour, rotationTo, spawner);

} // namespace Mirrowen::Locations
