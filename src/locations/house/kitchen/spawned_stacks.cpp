/*
 * Holds back stackable items from spawners by clearing canStackOnTopOfThis until their first
 * pointer-down. Fresh items come in through the spawners' event and restored ones through the
 * search in WhenStarted; both go to HoldUntilPickedUp, and Draggable_OnPointerDown releases them.
 */
#include "locations/house/kitchen/spawned_stacks.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- Stacks handed out by spawners.

void MWCHomeSpawnedStackable::WhenStarted() {
    // Subscribing covers later spawns; items already lying on the spawn targets are picked out
    // below by their cleared flag, so one that already accepts items on top is left as it is.
    for (auto& s : spawners)
        if (s)
            s->OnDraggableSpawned.Add<&MWCHomeSpawnedStackable::Item_OnDraggableSpawned>(this);
    // A stack's item laid out before the game was closed comes back still waiting to be picked up; heard again, it
    // is freed by its first pick-up, where otherwise it would never take anything on top again.
    for (auto& s : spawners)
        if (s)
            for (auto& target : s->spawnTargets)
                if (target)
                    for (auto& object : target->Owner().GetAllInChildren<MWDraggableObject>())
                        if (auto stackable = object->Get<Extensions::MWEStackable>();
                            stackable && !stackable->canStackOnTopOfThis)
                            HoldUntilPickedUp(object);
}

void MWCHomeSpawnedStackable::Item_OnDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (object && object->Get<Extensions::MWEStackable>())
        HoldUntilPickedUp(object);
}

// The object must have a stackable, as it is used here without a test; both callers check first.
// Taking the handler off before adding it keeps a single subscription when an object is held
// twice.
void MWCHomeSpawnedStackable::HoldUntilPickedUp(Ref<MWDraggableObject> object) {
    object->Get<Extensions::MWEStackable>()->canStackOnTopOfThis = false;
    object->OnPointerDown.Remove<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    object->OnPointerDown.Add<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    if (std::find(draggables.begin(), draggables.end(), object) == draggables.end())
        draggables.push_back(object);
}

void MWCHomeSpawnedStackable::Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    auto object = sender ? sender->Get<MWDraggableObject>() : Ref<MWDraggableObject>();
    if (!object)
        return;
    if (auto stackable = object->Get<Extensions::MWEStackable>())
        stackable->canStackOnTopOfThis = true;
    // The release happens once: with the handler gone, later pick-ups no longer touch the flag,
    // whatever has set it since.
    object->OnPointerDown.Remove<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    std::erase(draggables, object);
}

MW_COMPONENT(MWCHomeSpawnedStackable, MWBehaviour, spawners);

} // namespace Mirrowen::Locations
