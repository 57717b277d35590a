/*
 * Reacts to sockets filling and emptying, and lays out one first dish. The packager keeps a single
 * timer in the slot spawning: removing a box restarts it and receiving one cancels it. The plate
 * disabler switches a plate's sockets off on arrival and on again when it leaves. The first-time
 * spawner works through a routine that waits between steps and clears firstStartUp once it has
 * placed its item.
 */
#include "locations/street/restaurant/take_away_boxes.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCStreetFoodPackager::WhenStarted() {
    if (!packageSocket)
        return;
    packageSocket->OnReceivedObject.Add<&MWCStreetFoodPackager::HandlePackageReceive>(this);
    packageSocket->OnRemovedObject.Add<&MWCStreetFoodPackager::HandlePackageRemove>(this);
    // A shelf that already holds a box starts no timer; its next one comes from
    // HandlePackageRemove.
    if (packageSocket->Count() == 0)
        spawning.Restart(this, Spawn());
}

Routine MWCStreetFoodPackager::Spawn() {
    co_await Seconds(spawnTime);
    if (spawner)
        spawner->GenerateNewItem();
}

void MWCStreetFoodPackager::HandlePackageReceive(Ref<MWDraggableObject> box) {
    // With a spawnTime of 5, a box put back after 3 seconds cancels the pending one, so the shelf
    // does not get a second.
    spawning.Stop();
    package = box;
    if (Ref<Core::MWPhysics> physics = box->Get<Core::MWPhysics>())
        physics->SetEnabled(false);
}

void MWCStreetFoodPackager::HandlePackageRemove() {
    spawning.Restart(this, Spawn());
    package = nullptr;
}

void MWCStreetPlateInSocketDisabler::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetPlateInSocketDisabler::HandleReceive>(this);
    socket->OnRemovedObject.Add<&MWCStreetPlateInSocketDisabler::HandleRemove>(this);
}

void MWCStreetPlateInSocketDisabler::SetPlaces(const MWDraggableObject& plate, bool on) {
    // The search starts at the plate's sprites, so a socket elsewhere on the plate keeps its
    // state.
    if (Ref<MWSprites> sprites = plate.Sprites())
        for (const Ref<MWSocket>& s : sprites->Owner().GetAllInChildren<MWSocket>(true))
            if (s)
                s->SetEnabled(on);
}

void MWCStreetPlateInSocketDisabler::HandleReceive(Ref<MWDraggableObject> plate) {
    SetPlaces(*plate, false);
}
void MWCStreetPlateInSocketDisabler::HandleRemove(Ref<MWDraggableObject> plate) {
    SetPlaces(*plate, true);
}

void MWCStreetSpawnTheFirstTime::WhenStarted() {
    if (firstStartUp)
        StartRoutine(*this, FirstStart());
}

Routine MWCStreetSpawnTheFirstTime::FirstStart() {
    co_await NextFrame();
    Ref<MWDraggableObject> item;
    if (!spawner || !spawner->GenerateNewItem(item) || !item)
        co_return;
    co_await NextFrame();
    // The item may be gone after a wait, so it is checked again each time before use.
    if (!item)
        co_return;
    item->SetActive(true);
    co_await NextFrame();
    if (!item)
        co_return;
    // Taken out of the socket it was spawned into before the target is offered it.
    if (Ref<MWSocket> in = item->CurrentSocketParent())
        in->Discard(*item);
    if (target) {
        bool taken = false;
        // The first tag whose name matches the target's is tried, and no further one; if there is
        // none or the target refuses, the untagged Receive follows.
        for (const Core::MWSocketTag& tag : item->socketTags)
            if (tag.socketTag.name == target->socketTag.name) {
                taken = target->Receive(*item, tag);
                break;
            }
        if (!taken)
            target->Receive(*item);
    }
    // The early returns above leave the flag set, so a failed spawn is tried again at the next
    // start.
    firstStartUp = false;
    co_await Seconds(5);
    if (item)
        item->SetActive(true);
}

MW_COMPONENT(MWCStreetFoodPackager, MWBehaviour, spawner, spawnTime, packageSocket, package);
MW_COMPONENT(MWCStreetPlateInSocketDisabler, MWBehaviour);
MW_COMPONENT(MWCStreetSpawnTheFirstTime, MWBehaviour, spawner, target, firstStartUp);

} // namespace Mirrowen::Locations
