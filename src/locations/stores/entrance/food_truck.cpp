/*
 * Hands out food from a paged menu. The direct children of this object are the pages, counted once
 * at the start; the arrows move index round them and ShowPage brings that page into view. A tap on
 * a food button finds a place, takes an item from the spawner under that button and gives it to
 * the place's socket.
 */
#include "locations/stores/entrance/food_truck.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCStoresFoodTruckSpawners::WhenStarted() {
    pagesNumber = GetTransform().ChildCount();
    for (const Ref<MWClickableObject>& button : clickables)
        if (button)
            button->OnPointerDown.Add<&MWCStoresFoodTruckSpawners::FoodTapped>(this);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCStoresFoodTruckSpawners::Left>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCStoresFoodTruckSpawners::Right>(this);
}

// The member lastSpawnIndex is itself the loop counter, so each call searches from the front
// again. A place with a socket is free while it holds fewer than maxAcceptedItems: with a limit of
// 1 and one item it is passed over.
Ref<Engine::Transform> MWCStoresFoodTruckSpawners::FreePlace() {
    for (lastSpawnIndex = 0; lastSpawnIndex < static_cast<int>(spawnTargets.size()); ++lastSpawnIndex) {
        const Ref<Engine::Transform>& place = spawnTargets[static_cast<std::size_t>(lastSpawnIndex)];
        if (!place)
            continue;
        if (Ref<MWSocket> socket = place->Owner().Get<MWSocket>()) {
            if (socket->Count() < socket->maxAcceptedItems)
                return place;
        } else if (place->ChildCount() == 0) {
            return place;
        }
    }
    return {};
}

// The place is looked for before the food is generated, so that no item is made with nowhere to
// go.
void MWCStoresFoodTruckSpawners::FoodTapped(Ref<MWBehaviour> sender) {
    Ref<Engine::Transform> place = FreePlace();
    if (!place)
        return;
    Ref<Core::MWClickSpawner> spawner = sender->GetInChildren<Core::MWClickSpawner>();
    if (!spawner || !spawner->poolTransform || spawner->poolTransform->ChildCount() == 0)
        return;
    Ref<MWDraggableObject> food;
    if (!spawner->GenerateNewItem(food) || !food)
        return;
    if (Ref<MWSocket> socket = place->Owner().Get<MWSocket>())
        socket->Receive(*food);
}

void MWCStoresFoodTruckSpawners::Left() {
    if (pagesNumber <= 0)
        return;
    // Wraps at the front: with 3 pages, 0 goes to 2.
    index = index <= 0 ? pagesNumber - 1 : index - 1;
    ShowPage();
}

void MWCStoresFoodTruckSpawners::Right() {
    if (pagesNumber <= 0)
        return;
    index = index >= pagesNumber - 1 ? 0 : index + 1;
    ShowPage();
}

void MWCStoresFoodTruckSpawners::ShowPage() {
    Engine::Transform& t = GetTransform();
    // pagesNumber dates from the start, so the second bound keeps Child(i) in range if pages have
    // gone since.
    for (int i = 0; i < pagesNumber && i < t.ChildCount(); ++i)
        t.Child(i)->SetLocalPosition({0, i == index ? 0.f : Away, 0});
}

MW_COMPONENT(MWCStoresFoodTruckSpawners, MWBehaviour, clickables, leftArrow, rightArrow, spawnTargets, lastSpawnIndex,
             index);

} // namespace Mirrowen::Locations
