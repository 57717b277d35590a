/*
 * Runs the round on one timer: DropRain lets the drop at current fall or, past the last one,
 * gathers them all and sets current to 0, then schedules its own next call. The list of drops is
 * rebuilt from rainRCompList at the start, while current is a registered field and goes on from
 * the value it has. PutBack and DropRain are a pair: the object and collider that one switches
 * off, the other switches on again.
 */
#include "extensions/fire_and_water/drips.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/fire_and_water/rain_drop.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr int ShortestPause = 2, LongestPause = 4; // whole seconds between calls
constexpr int WaitingOrder = 500;
} // namespace

void MWERaindropController::WhenStarted() {
    if (rainRCompList.empty() || !rainRCompList.front().IsAssigned())
        return;
    rainDrops.clear();
    for (const Core::RGameObject& r : rainRCompList)
        if (Engine::SceneObject* o = r)
            if (Ref<MWERainDrop> drop = o->Get<MWERainDrop>()) {
                rainDrops.push_back(drop);
                o->SetActive(false);
            }
    // Cancelled first, so that a second start cannot leave two timers running the round.
    next.Cancel();
    ScheduleNext();
}

void MWERaindropController::ScheduleNext() {
    // The upper end is left out of the range, hence the + 1: the pause is 2, 3 or 4 seconds.
    next = After(*this, static_cast<float>(Engine::GameRandom().Range(ShortestPause, LongestPause + 1)),
                 &MWERaindropController::DropRain);
}

void MWERaindropController::DropRain() {
    // With three drops, the first three calls let drops 0, 1 and 2 fall, the fourth gathers them
    // and the fifth starts over. A drop that no longer exists still uses up its turn.
    if (current < static_cast<int>(rainDrops.size())) {
        if (Ref<MWERainDrop> drop = rainDrops[static_cast<std::size_t>(current)]) {
            drop->Owner().SetActive(true);
            // A drop that lands somewhere can be picked up like any fallen thing.
            if (Ref<MWDraggableObject> d = drop->Get<MWDraggableObject>()) {
                if (Ref<Core::MWPhysics> physics = d->Physics())
                    if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                        c->SetEnabled(true);
                d->BeginDrop();
            }
        }
        ++current;
    } else {
        current = 0;
        for (Ref<MWERainDrop>& drop : rainDrops)
            if (drop)
                PutBack(*drop);
    }
    ScheduleNext();
}

void MWERaindropController::PutBack(MWERainDrop& drop) const {
    // Parent first: the zero position below is meant relative to this controller.
    drop.GetTransform().SetParent(&GetTransform(), false);
    drop.GetTransform().SetLocalPosition({0, 0, 0});
    drop.Owner().SetActive(false);
    if (Ref<MWDraggableObject> d = drop.Get<MWDraggableObject>()) {
        d->UpdateSorting(WaitingOrder, Core::SpriteLayer::S_INTERACTIVE);
        if (Ref<Core::MWPhysics> physics = d->Physics())
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(false);
    }
}

void MWERaindropController::HandleBeforeSave() {
    for (Ref<MWERainDrop>& drop : rainDrops)
        if (drop) {
            drop->GetTransform().SetParent(&GetTransform(), false);
            drop->GetTransform().SetLocalPosition({0, 0, 0});
            // Switched on for the save, the waiting ones too; WhenStarted hides them again.
            drop->Owner().SetActive(true);
        }
}

MW_COMPONENT(MWERaindropController, MWBehaviour, rainRCompList, current);

} // namespace Mirrowen::Extensions
