/*
 * Shows the stock of a spawner in one of two ways. With a constant spawner, the things in its
 * first target's socket are counted and that many child pictures of states are shown. With only a
 * click spawner, its pool is counted, and either states or empty is shown as a whole. Spawner
 * events, and in the first case socket events too, lead back to the same refresh.
 */
#include "locations/hotel/lobby/stock_display.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

int PoolCount(const Core::MWSpawnerBase& s) {
    // Without a poolTransform the spawner's first child serves as the pool; with neither, the
    // count is 0.
    Engine::Transform* pool = s.poolTransform ? s.poolTransform.Get() : nullptr;
    if (!pool && s.GetTransform().ChildCount() > 0)
        pool = s.GetTransform().Child(0);
    return pool ? static_cast<int>(pool->Owner().GetAllInChildren<MWDraggableObject>(true).size()) : 0;
}

} // namespace

void MWCSpawnerContent::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    spawner2 = Get<Core::MWClickSpawner>();
    if (spawner) {
        spawner->OnDraggableAdded.Add<&MWCSpawnerContent::HandleAdd>(this);
        spawner->OnDraggableSpawned.Add<&MWCSpawnerContent::HandleSpawned>(this);
        if (!spawner->spawnTargets.empty() && spawner->spawnTargets[0])
            socket = spawner->spawnTargets[0]->Owner().Get<MWSocket>();
        if (socket) {
            socket->OnReceivedObject.Add<&MWCSpawnerContent::HandleRefresh1>(this);
            socket->OnRemovedObject.Add<&MWCSpawnerContent::HandleRefresh2>(this);
            // The handler hears only of later arrivals, so things already in the socket are passed
            // to it here.
            const std::vector<Ref<MWDraggableObject>> inside = socket->DraggablesList();
            for (const Ref<MWDraggableObject>& d : inside)
                if (d)
                    HandleRefresh1(d);
        }
        Refresh();
    } else if (spawner2) {
        spawner2->OnDraggableAdded.Add<&MWCSpawnerContent::HandleAdd>(this);
        spawner2->OnDraggableSpawned.Add<&MWCSpawnerContent::HandleSpawned>(this);
        Stock(spawner2Count() > 0);
    }
}

int MWCSpawnerContent::spawnerCount() const {
    // -1 means that there is no such spawner, 0 that its pool is empty.
    return spawner ? PoolCount(*spawner) : -1;
}

int MWCSpawnerContent::spawner2Count() const {
    return spawner2 ? PoolCount(*spawner2) : -1;
}

void MWCSpawnerContent::HandleRefresh1(Ref<MWDraggableObject> draggable) {
    // While in the socket, a thing's drag box has a fixed size; a collider of another shape is
    // left alone. HandleRefresh2 has the thing's physics update the collider once it leaves.
    if (const Ref<Core::MWPhysics> physics = draggable->Physics())
        if (const Ref<Engine::BoxCollider2D> box = physics->DraggableCollider().As<Engine::BoxCollider2D>())
            box->SetSize({HeldWidth, HeldHeight});
    Refresh();
}

void MWCSpawnerContent::HandleRefresh2(Ref<MWDraggableObject> draggable) {
    if (const Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->UpdateDragCollider(true, true);
    Refresh();
}

void MWCSpawnerContent::Refresh() {
    if (!states || !socket)
        return;
    Engine::Transform& pictures = states->GetTransform();
    // With 2 things in the socket and 4 pictures, pictures 0 and 1 show; with more than 4 things
    // all four simply stay shown.
    for (int i = 0; i < pictures.ChildCount(); ++i)
        pictures.Child(i)->Owner().SetActive(i < socket->Count());
}

void MWCSpawnerContent::Stock(bool any) {
    if (states)
        states->SetActive(any);
    if (empty)
        empty->SetActive(!any);
}

void MWCSpawnerContent::HandleAdd() {
    if (spawner)
        Refresh();
    else if (spawner2)
        Stock(spawner2Count() > 0);
}

void MWCSpawnerContent::HandleSpawned() {
    HandleAdd();
}

MW_COMPONENT(MWCSpawnerContent, MWBehaviour, states, empty);

} // namespace Mirrowen::Locations
