#include "locations/firestation/rest_room/fridge.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

// --- The water dispenser.

void MWCFireStationFridgeCreateWater::WhenStarted() {
    waterButton = Get<MWClickableObject>();
    if (socket)
        socket->OnRemovedObject.Add<&MWCFireStationFridgeCreateWater::HandleRemove>(this);
    if (waterButton)
        waterButton->OnPointerDown.Add<&MWCFireStationFridgeCreateWater::HandleOnPointerDown>(this);
}

void MWCFireStationFridgeCreateWater::HandleOnPointerDown() {
    if (!socket || (socket->Enabled() && socket->Owner().ActiveInHierarchy()))
        return;
    if (socket->GetTransform().ChildCount() == 0)
        return;
    const Ref<Extensions::MWECup> cup = socket->GetTransform().Child(0)->Owner().Get<Extensions::MWECup>();
    if (!cup)
        return;
    const Ref<Extensions::MWEFoodItem> food = cup->Get<Extensions::MWEFoodItem>();
    if (food && food->currentState > 2)
        return;
    SetCollider(false);
    cup->SetEnabled(true);
    stopWater.Cancel();
    stopWater = After(*this, 3, &MWCFireStationFridgeCreateWater::StopWater);
    isOn = true;
    if (ps)
        ps->Play();
    if (ac)
        ac->Play();
}

void MWCFireStationFridgeCreateWater::StopWater() {
    stopWater.Cancel();
    SetCollider(true);
    isOn = false;
    if (ps)
        ps->Stop();
}

void MWCFireStationFridgeCreateWater::HandleRemove() {
    SetCollider(true);
    StopWater();
}

MW_COMPONENT(MWCFireStationFridgeCreateWater, MWBehaviour, ps, socket, ac, isOn);

// --- The plate with food.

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

// --- The tap.

void MWCWaterfillerFix::WhenStarted() {
    water = Get<Extensions::MWEWaterFiller>();
    if (!water)
        return;
    for (const auto& entry : water->buttons)
        if (entry.button)
            entry.button->OnPointerUp.Add<&MWCWaterfillerFix::HandleClick>(this);
}

void MWCWaterfillerFix::HandleClick() {
    if (!water)
        return;
    if (!water->socket || water->socket->Count() == 0) {
        PlayAnim(water->isPlaying);
        return;
    }
    if (const Ref<Extensions::MWELiquidItem> liquid = water->socket->FirstChild()->Get<Extensions::MWELiquidItem>()) {
        PlayAnim(liquid->scale < liquid->maxScale);
        PlayAnim(false);
    }
}

void MWCWaterfillerFix::PlayAnim(bool isOn) {
    if (water && water->anim)
        water->anim->Play(isOn ? "on" : "off");
}

MW_COMPONENT(MWCWaterfillerFix, MWBehaviour);

} // namespace Mirrowen::Locations
