/*
 * Listens to the desk's socket and, just before a piece is received, looks up the state machine on
 * that piece's owner.
 */
#include "locations/grandparents/basement/carpentry_desk.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCarpentryDesk::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCCarpentryDesk::HandleBeforeReceived>(this);
}

void MWCCarpentryDesk::HandleBeforeReceived(Ref<MWDraggableObject> piece) {
    // Replaced by the next piece but not cleared on removal, so `CurrentLog` can refer to a piece
    // that has left the desk.
    currentLogFSM = Engine::StateMachine::Find(piece->Owner());
}

MW_ENUM(MWCCarpentryDesk::Tools, saw, handSaw, hammer, axe, screwDriver, planer);
MW_STRUCT(MWCCarpentryDesk::Combinations, tool1, hasBeenWorkedTool1, tool2, hasBeenWorkedTool2, result);
MW_COMPONENT(MWCCarpentryDesk, MWBehaviour, tool, combinations);

} // namespace Mirrowen::Locations
