/*
 * Three components listen to a constant spawner and act each time it puts a thing out. Two of them
 * change the new thing itself, its scale or its drawing order. The third turns its own object
 * instead, and also listens to a resetter button and a resetter socket. Nothing runs per frame, so
 * an effect is applied once for each event.
 */
#include "locations/house/yard/spawned_things.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnSpawnScale::WhenStarted() {
    if (Fill(spawner))
        spawner->OnDraggableSpawned.Add<&MWCHomeOnSpawnScale::HandleDraggableSpawned>(this);
}

void MWCHomeOnSpawnScale::HandleDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        draggable->SetScale({scale, scale});
}

MW_COMPONENT(MWCHomeOnSpawnScale, MWBehaviour, scale);

void MWCHomeOnSpawnSorting::WhenStarted() {
    if (Fill(spawner))
        spawner->OnDraggableSpawned.Add<&MWCHomeOnSpawnSorting::HandleDraggableSpawned>(this);
}

void MWCHomeOnSpawnSorting::HandleDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // A null thing and one without a box collider both give a null box here and keep the order
    // they had.
    Ref<Engine::BoxCollider2D> box = draggable ? draggable->Get<Engine::BoxCollider2D>() : nullptr;
    if (!box)
        return;
    draggable->UpdateSorting(Core::MWUtilities::GetOrderByY(box->GetBounds().Min().y),
                             Core::SpriteLayer::S_INTERACTIVE);
}

MW_REGISTER(MWCHomeOnSpawnSorting, MWBehaviour) {}

void MWCHomeOnSpawnRotation::WhenStarted() {
    // The spawner is the one required link: without it the button and the socket stay unconnected
    // too, while either of those may be missing by itself.
    if (!mySpawner)
        return;
    mySpawner->OnDraggableSpawned.Add<&MWCHomeOnSpawnRotation::MySpawner_OnDraggableSpawned>(this);
    if (resetterCliclable)
        resetterCliclable->OnPointerDown.Add<&MWCHomeOnSpawnRotation::Resetter_OnPointerDown>(this);
    if (resetterSocket) {
        resetterSocket->OnReceivedObject.Add<&MWCHomeOnSpawnRotation::ResetterSocket_OnReceivedObject>(this);
        resetterSocket->OnRemovedObject.Add<&MWCHomeOnSpawnRotation::ResetterSocket_OnRemovedObject>(this);
        resetterSocket->OnDiscardObject.Add<&MWCHomeOnSpawnRotation::ResetterSocket_OnRemovedObject>(this);
    }
}

MW_COMPONENT(MWCHomeOnSpawnRotation, MWBehaviour, defaultRotation, newRotation, mySpawner, resetterCliclable,
             resetterSocket);

} // namespace Mirrowen::Locations
