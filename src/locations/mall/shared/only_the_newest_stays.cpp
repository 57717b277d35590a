/*
 * Listens to the spawner on its own object and clears the new thing's parent of other draggables.
 * Each is discarded through the parent's socket if it has one, and otherwise told to drop.
 */
#include "locations/mall/shared/only_the_newest_stays.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void MWCMallSpawnerDiscardLast::WhenStarted() {
    spawner = Get<Core::MWSpawnerBase>();
    if (!spawner) {
        Engine::Log(Engine::LogLevel::Warning, Owner().Name() + " (MWCMallSpawnerDiscardLast) spawner not found.",
                    this);
        return;
    }
    spawner->OnDraggableSpawned.Add<&MWCMallSpawnerDiscardLast::Spawner_OnDraggableSpawned>(this);
}

void MWCMallSpawnerDiscardLast::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    Engine::Transform* parent = draggable->GetTransform().Parent();
    // A thing spawned without a parent has no place to clear.
    if (!parent)
        return;
    const Ref<MWSocket> socket = parent->Owner().Get<MWSocket>();
    // The things to push out are gathered first, because letting go of them may change the very
    // hierarchy being searched.
    std::vector<Ref<MWDraggableObject>> older;
    for (const Ref<MWDraggableObject>& d : parent->Owner().GetAllInChildren<MWDraggableObject>())
        if (d != draggable && &d->Owner() != &parent->Owner())
            older.push_back(d);
    for (const Ref<MWDraggableObject>& d : older) {
        // Pushing out one thing may destroy another in the list, so each reference is tested again
        // at its turn.
        if (!d)
            continue;
        if (socket)
            socket->Discard(*d);
        else
            d->BeginDrop();
    }
}

MW_COMPONENT(MWCMallSpawnerDiscardLast, MWBehaviour, spawner);

} // namespace Mirrowen::Locations
