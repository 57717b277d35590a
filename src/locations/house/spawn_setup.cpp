/*
 * Starts an ambient sound, reveals objects after random waits, and adjusts draggables as spawners
 * or sockets report them. The spawn behaviours subscribe in WhenStarted and do their work in the
 * handlers; the last two act on being enabled or disabled instead. An unset sound, spawner or list
 * entry just leaves that part out. The behaviours share no state with one another.
 */
#include "locations/house/spawn_setup.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeBackgroundSound::WhenStarted() {
    if (!sound)
        return;
    // Only a 3D sound is tied to target. The settings below go in before Play, so playback begins
    // with the right volume and range.
    soundController = Core::BorrowSound(*this, sound, {.keep = true, .at = is3D ? target.Get() : nullptr});
    if (!soundController)
        return;
    soundController->SetVolume(volume);
    soundController->SetLoop(loop);
    soundController->SetDistance(minDistance);
    soundController->SetMaxDistance(maxDistance);
    soundController->Play(delay);
}

MW_COMPONENT(MWCHomeBackgroundSound, MWBehaviour, sound, target, volume, delay, minDistance, maxDistance, loop, is3D);

void MWCHomeInvokeEnable::WhenStarted() {
    // Every item draws its own delay: with time (1, 3) the first may appear after 2.7 seconds and
    // the second after 1.2.
    for (const Ref<Engine::SceneObject>& item : items)
        if (item)
            Engine::StartRoutine(*this, EnableAfter(item, Engine::GameRandom().Range(time.x, time.y)));
}

// Taking item by value keeps the reference in the coroutine across the wait. It is tested again
// afterwards, since the object may be gone by then.
Engine::Routine MWCHomeInvokeEnable::EnableAfter(Ref<Engine::SceneObject> item, float seconds) {
    co_await Engine::Seconds(seconds);
    if (item)
        item->SetActive(true);
}

MW_COMPONENT(MWCHomeInvokeEnable, MWBehaviour, items, time);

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
    // The order is worked out once, from the collider's lower edge at spawning; this handler does
    // not follow later movement.
    Ref<Engine::BoxCollider2D> box = draggable ? draggable->Get<Engine::BoxCollider2D>() : nullptr;
    if (!box)
        return;
    draggable->UpdateSorting(Core::MWUtilities::GetOrderByY(box->GetBounds().Min().y),
                             Core::SpriteLayer::S_INTERACTIVE);
}

MW_REGISTER(MWCHomeOnSpawnSorting, MWBehaviour) {}

void MWCHomeOnSpawnRotation::WhenStarted() {
    // Without a spawner the clickable and the socket are not subscribed either, even when they are
    // set.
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

void MWCHomeOnEnableDiscard::WhenEnabled() {
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
        if (Ref<Core::MWPhysics> physics = d ? d->Physics() : nullptr)
            physics->SetKinematic(false);
}

MW_REGISTER(MWCHomeOnEnableDiscard, MWBehaviour) {}

void MWCHomeOnEnableObject::WhenStarted() {
    // Any WhenDisabled this triggers runs Set(false) over an empty list and changes nothing.
    if (objects.empty())
        SetEnabled(false);
}

void MWCHomeOnEnableObject::Set(bool on) {
    for (const Ref<Engine::SceneObject>& o : objects)
        if (o)
            o->SetActive(on);
}

MW_COMPONENT(MWCHomeOnEnableObject, MWBehaviour, objects);

} // namespace Mirrowen::Locations
