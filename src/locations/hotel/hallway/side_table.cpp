/*
 * Makes the table's socket turn away whatever does not have L_NON_FLOOR among its placement
 * layers.
 */
#include "locations/hotel/hallway/side_table.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/layers.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCTableSocket::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCTableSocket::Refuses>(this);
}

bool MWCTableSocket::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Core::MWPhysics> physics = draggable->Physics();
    // True refuses; a thing without physics has no layers to test and is refused too.
    return !physics || !physics->placementLayers.Has(Engine::NameToLayer("L_NON_FLOOR"));
}

MW_COMPONENT(MWCTableSocket, MWBehaviour);

} // namespace Mirrowen::Locations
