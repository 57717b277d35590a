/*
 * Stocks a rack from a spawner and keeps it stocked. At the start the spawner is emptied roll by
 * roll, and each full roll is moved to a free place. After that the spawner's events drive
 * everything: a spawned roll is placed or made to wait for sheets, and a returned one leads to a
 * delayed request for a new roll.
 */
#include "locations/hotel/bathroom/paper_rack.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/cleaning/toilet_paper.hpp"

namespace Mirrowen::Locations {

void MWCToiletPaperDisplay::WhenStarted() {
    StartRoutine(*this, YStart());
}

Routine MWCToiletPaperDisplay::YStart() {
    Fill(spawner);
    co_await Seconds(0.5f);
    if (!spawner)
        co_return;
    // Makes one roll per frame until the spawner has no more to give.
    while (spawner->GenerateNewItem())
        co_await NextFrame();
    co_await Seconds(0.5f);
    Engine::Transform& target = spawner->spawnTarget ? *spawner->spawnTarget : spawner->GetTransform();
    // Works on a copy of the child list, because placing a roll gives it another parent while the
    // loop is still running.
    const std::vector<Engine::Transform*> rolls = target.Children();
    for (Engine::Transform* child : rolls)
        if (const Ref<Extensions::MWEToiletPaper> roll = child->Owner().Get<Extensions::MWEToiletPaper>())
            PlaceOrWait(*roll);
    // Bound only after the first stock has been dealt with, so those rolls are not handled a
    // second time by HandleSpawn.
    spawner->OnDraggableSpawned.Add<&MWCToiletPaperDisplay::HandleSpawn>(this);
    spawner->OnDraggableAdded.Add<&MWCToiletPaperDisplay::HandleAdd>(this);
    stocked = true;
}

// Counts the sheets left in the roll's own spawner. A roll without one is never full, and
// PlaceOrWait leaves it alone.
bool MWCToiletPaperDisplay::IsFull(Extensions::MWEToiletPaper& roll) const {
    return roll.spawner && roll.spawner->AvailItemsCount() >= itemNum;
}

void MWCToiletPaperDisplay::PlaceOrWait(Extensions::MWEToiletPaper& roll) {
    if (IsFull(roll))
        FindPlace(roll);
    else if (roll.spawner)
        roll.spawner->OnDraggableAdded.Add<&MWCToiletPaperDisplay::HandlePaperAdd>(this);
}

// Takes the first place in list order with no draggable object below it. If there is none it
// returns false, and the roll stays where it was, though switched on.
bool MWCToiletPaperDisplay::FindPlace(Extensions::MWEToiletPaper& roll) {
    roll.Owner().SetActive(true);
    for (const Ref<Engine::SceneObject>& place : positions) {
        if (!place || place->GetInChildren<MWDraggableObject>(true))
            continue;
        roll.GetTransform().SetParent(&place->GetTransform(), true);
        if (const Ref<MWDraggableObject> d = roll.GetObject<MWDraggableObject>()) {
            // A roll may still be falling or moving when it gets here; all of that is ended so
            // that it stays in its place.
            Engine::StopAllRoutines(*d);
            d->StopFalling();
            if (const Ref<Core::MWPhysics> physics = d->Physics())
                physics->SetKinematic(true);
        }
        const float z = roll.GetTransform().LocalPosition().z;
        roll.GetTransform().SetLocalPosition({0, 0, z});
        return true;
    }
    return false;
}

void MWCToiletPaperDisplay::HandleSpawn(Ref<MWDraggableObject> object) {
    const Ref<Extensions::MWEToiletPaper> roll = object->Get<Extensions::MWEToiletPaper>();
    if (!roll)
        return;
    roll->Owner().SetActive(true);
    PlaceOrWait(*roll);
}

// The sender sits one or two levels below the roll it belongs to, so the parent is tried first and
// then the grandparent. A roll still short of sheets stays subscribed and is looked at again at
// the next one.
void MWCToiletPaperDisplay::HandlePaperAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour>) {
    const Engine::Transform* parent = sender->GetTransform().Parent();
    Ref<Extensions::MWEToiletPaper> roll = parent ? parent->Owner().Get<Extensions::MWEToiletPaper>() : nullptr;
    if (!roll && parent && parent->Parent())
        roll = parent->Parent()->Owner().Get<Extensions::MWEToiletPaper>();
    if (!roll || !IsFull(*roll))
        return;
    roll->spawner->OnDraggableAdded.Remove<&MWCToiletPaperDisplay::HandlePaperAdd>(this);
    FindPlace(*roll);
}

void MWCToiletPaperDisplay::HandleAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour>) {
    sender->Owner().SetActive(true);
    After(*this, delay, &MWCToiletPaperDisplay::SpawnDelayed);
}

void MWCToiletPaperDisplay::SpawnDelayed() {
    if (spawner)
        spawner->GenerateNewItem();
}

MW_REGISTER(MWCToiletPaperDisplay, MWBehaviour) {
    using F = MWCToiletPaperDisplay;
    MW_FIELDS(MWCToiletPaperDisplay, itemNum, positions, delay);
    type.Operation<&F::SpawnDelayed>("SpawnDelayed");
}

} // namespace Mirrowen::Locations
