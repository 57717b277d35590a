/*
 * Answers the socket's question whether to ignore a draggable, by looking up its pet body type in
 * a list.
 */
#include "locations/mall/shared/pet_filter.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCMallPetFilter::WhenStarted() {
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCMallPetFilter::IgnoreThis>(this);
}

bool MWCMallPetFilter::IgnoreThis(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWEPetController> pet = draggable ? draggable->Get<Extensions::MWEPetController>() : nullptr;
    // True means ignored, so a null draggable and one without a pet controller stay out, and an
    // empty list keeps out every pet.
    return !pet || std::find(bodies.begin(), bodies.end(), pet->bodyType) == bodies.end();
}

MW_COMPONENT(MWCMallPetFilter, MWBehaviour, socket, bodies);

} // namespace Mirrowen::Locations
