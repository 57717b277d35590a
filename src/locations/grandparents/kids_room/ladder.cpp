/*
 * Takes each doll received at the foot up to the top socket in a routine of her own. Received
 * starts the routine and keeps its handle in climbs; RemovedFromTop stops those still running and
 * undoes what Climb changed. Climb shuts the bottom socket's collider and sets the top socket's
 * move settings, and they stay so until a doll is taken off the top.
 */
#include "locations/grandparents/kids_room/ladder.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsLadder::WhenStarted() {
    if (topSocket)
        topSocket->OnRemovedObject.Add<&MWCGrandparentsLadder::RemovedFromTop>(this);
    if (bottomSocket)
        bottomSocket->OnReceivedObject.Add<&MWCGrandparentsLadder::Received>(this);
}

bool MWCGrandparentsLadder::Climbing() const {
    return std::ranges::any_of(climbs, [](const Engine::RoutineHandle& c) { return c.IsRunning(); });
}

void MWCGrandparentsLadder::Received(Ref<MWDraggableObject> character) {
    // Handles of finished climbs are dropped here, so the list does not grow with every doll.
    std::erase_if(climbs, [](const Engine::RoutineHandle& c) { return !c.IsRunning(); });
    climbs.push_back(Engine::StartRoutine(*this, Climb(character)));
}

// The doll's own collider, by which a finger takes her, is off for the climb and comes back once she has reached
// the top, or when her climb is stopped: she can always be picked up again.
Routine MWCGrandparentsLadder::Climb(Ref<MWDraggableObject> character) {
    Held sensing;
    if (Ref<Core::MWPhysics> physics = character->Physics())
        sensing = Hold(physics->DraggableCollider());
    co_await Seconds(WaitAtTheFoot);
    // A second has passed, and the doll or a socket may be gone; leaving here still gives up
    // sensing.
    if (!character || !topSocket || !bottomSocket)
        co_return;
    Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(&bottomSocket->Owner(), false);
    bottomSocket->RemoveAll();
    PlayOnce(*this, ladderSound);
    topSocket->MoveToAnimation = true;
    topSocket->MoveToAnimationSpeed = ClimbSpeed;
    topSocket->Receive(*character);
    // sensing lives until the routine ends, so this wait keeps her collider off for the move: 1 /
    // 5 = 0.2 s.
    co_await Seconds(1 / ClimbSpeed);
}

void MWCGrandparentsLadder::RemovedFromTop() {
    for (const Engine::RoutineHandle& c : climbs)
        c.Stop();
    climbs.clear();
    if (bottomSocket)
        Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(&bottomSocket->Owner(), true);
    if (topSocket) {
        topSocket->MoveToAnimation = false;
        topSocket->MoveToAnimationSpeed = 1;
    }
}

MW_COMPONENT(MWCGrandparentsLadder, MWBehaviour, topSocket, bottomSocket, ladderSound);

} // namespace Mirrowen::Locations
