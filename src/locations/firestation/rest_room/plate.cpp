/*
 * Joins two spawners so that food from one lands on the plate from the other. WaitForPlate finds
 * the plate, serves it if it already stands on its spot, and then listens to both spawners.
 * isSpawned says that the plate is out: HandleSpawnPlate sets it, the plate's destruction clears
 * it, and HandleSpawnFood reads it to decide where a serving goes. Food placed by those two
 * handlers is shown later by YSetActive.
 */
#include "locations/firestation/rest_room/plate.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/plate.hpp"

namespace Mirrowen::Locations {

Ref<MWDraggableObject> MWCSpawnInPlate::FirstOnSpot(const Ref<Core::MWConstantSpawner>& spawner) const {
    if (!spawner || spawner->spawnTargets.empty() || !spawner->spawnTargets[0])
        return nullptr;
    return spawner->spawnTargets[0]->Owner().GetInChildren<MWDraggableObject>(true);
}

Ref<MWSocket> MWCSpawnInPlate::PlateSocket() const {
    if (!plate)
        return nullptr;
    // The socket named by the plate comes first; one on the plate's own object is the fallback,
    // and the result may still be null.
    return plate->PlateSocket() ? plate->PlateSocket() : plate->Get<MWSocket>();
}

void MWCSpawnInPlate::PutOnPlate(Ref<MWDraggableObject> food) {
    if (food && PlateSocket())
        PlateSocket()->Receive(*food);
}

// The plate's socket sits on a child of the plate a finger carries: that carried plate has the identifier, and it
// is the one that leaves play.
Ref<MWDraggableObject> MWCSpawnInPlate::CarriedPlate() const {
    return plate ? plate->GetInParent<MWDraggableObject>(true) : nullptr;
}

Routine MWCSpawnInPlate::WaitForPlate() {
    // The plate, and the food spawner with its pool put away, within twenty frames.
    for (int i = 0; i < 20 && (!Plate || (spawnerFood && !spawnerFood->Started())); ++i)
        co_await Engine::EndOfFrame();
    if (Plate) {
        // Taken over once: after the twenty frames a Plate set later is not picked up, and the
        // handlers work without one.
        plate = Plate;
        plate->OnDestroyEvent.Add<&MWCSpawnInPlate::HandleOnDestroy>(this);
        const Ref<MWDraggableObject> carried = CarriedPlate();
        // The carried plate can be the very object the plate sits on; the check keeps the handler
        // from being added to it twice.
        if (carried && carried != Ref<MWDraggableObject>(plate->Get<MWDraggableObject>()))
            carried->OnDestroyEvent.Add<&MWCSpawnInPlate::HandleOnDestroy>(this);
        const int id = carried ? static_cast<int>(*carried) : static_cast<int>(*plate);
        if (spawnerPlate && !spawnerPlate->spawnTargets.empty() && spawnerPlate->spawnTargets[0])
            for (const Ref<MWDraggableObject>& d :
                 spawnerPlate->spawnTargets[0]->Owner().GetAllInChildren<MWDraggableObject>(true))
                if (id != 0 && static_cast<int>(*d) == id) {
                    isSpawned = true;
                    if (spawnerFood)
                        spawnerFood->GenerateNewItem();
                    if (const Ref<MWDraggableObject> food = FirstOnSpot(spawnerFood)) {
                        PutOnPlate(food);
                        food->SetScale({1, 1});
                    }
                    break;
                }
    }
    // Added after the first serving, so a spawn announced during the GenerateNewItem call above
    // finds no handler here yet.
    if (spawnerPlate)
        spawnerPlate->OnDraggableSpawned.Add<&MWCSpawnInPlate::HandleSpawnPlate>(this);
    if (spawnerFood)
        spawnerFood->OnDraggableSpawned.Add<&MWCSpawnInPlate::HandleSpawnFood>(this);
}

void MWCSpawnInPlate::HandleSpawnPlate() {
    // Set before food is generated, so that HandleSpawnFood, if called from within that, already
    // puts the food on the plate. The spot may then be empty, which the check on food below allows
    // for.
    isSpawned = true;
    Ref<MWDraggableObject> food = FirstOnSpot(spawnerFood);
    if (!food) {
        // With no serving left the plate stays empty but counts as out, and the next food to spawn
        // goes onto it.
        if (!spawnerFood || spawnerFood->AvailItemsCount() <= 0)
            return;
        spawnerFood->GenerateNewItem();
        food = FirstOnSpot(spawnerFood);
    }
    if (food && plate) {
        PutOnPlate(food);
        Engine::StartRoutine(*this, YSetActive(food));
    }
}

void MWCSpawnInPlate::HandleSpawnFood(Ref<MWDraggableObject> spawned) {
    // Three cases: a plate that is out gets the food; with no plate at all the food is moved to
    // the plate's spot; with a plate that is there but not out it stays where it spawned.
    if (isSpawned && plate) {
        const Ref<MWDraggableObject> food = spawned ? spawned : FirstOnSpot(spawnerFood);
        if (!food)
            return;
        PutOnPlate(food);
        Engine::StartRoutine(*this, YSetActive(food));
    } else if (!plate && spawned && spawnerPlate && !spawnerPlate->spawnTargets.empty() &&
               spawnerPlate->spawnTargets[0]) {
        const Vec3 spot = spawnerPlate->spawnTargets[0]->Position();
        spawned->SetWorldPosition({spot.x, spot.y});
    }
}

Routine MWCSpawnInPlate::YSetActive(Ref<MWDraggableObject> food) {
    co_await Seconds(0.5f);
    // The food can be gone after the half second, so it is checked again before use.
    if (!food)
        co_return;
    food->SetScale({1, 1});
    food->Owner().SetActive(true);
}

MW_COMPONENT(MWCSpawnInPlate, MWBehaviour, Plate, spawnerFood, spawnerPlate, isSpawned);

} // namespace Mirrowen::Locations
