#include "locations/firestation/rest_room/plate.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

Ref<MWDraggableObject> MWCSpawnInPlate::FirstOnSpot(const Ref<Core::MWConstantSpawner>& spawner) const {
    if (!spawner || spawner->spawnTargets.empty() || !spawner->spawnTargets[0])
        return nullptr;
    return spawner->spawnTargets[0]->Owner().GetInChildren<MWDraggableObject>(true);
}

void MWCSpawnInPlate::PutOnPlate(Ref<MWDraggableObject> food) {
    if (!food || !plate || !plate->PlateSocket())
        return;
    plate->PlateSocket()->Receive(*food);
}

Routine MWCSpawnInPlate::WaitForPlate() {
    for (int i = 0; i < 20 && !Plate; ++i)
        co_await Engine::EndOfFrame();
    if (Plate) {
        plate = Plate;
        plate->OnDestroyEvent.Add<&MWCSpawnInPlate::HandleOnDestroy>(this);
        const int id = static_cast<int>(*plate);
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
    if (spawnerPlate)
        spawnerPlate->OnDraggableSpawned.Add<&MWCSpawnInPlate::HandleSpawnPlate>(this);
    if (spawnerFood)
        spawnerFood->OnDraggableSpawned.Add<&MWCSpawnInPlate::HandleSpawnFood>(this);
}

void MWCSpawnInPlate::HandleSpawnPlate() {
    isSpawned = true;
    Ref<MWDraggableObject> food = FirstOnSpot(spawnerFood);
    if (!food) {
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
    if (!food)
        co_return;
    food->SetScale({1, 1});
    food->Owner().SetActive(true);
}

MW_COMPONENT(MWCSpawnInPlate, MWBehaviour, Plate, spawnerFood, spawnerPlate);

} // namespace Mirrowen::Locations
