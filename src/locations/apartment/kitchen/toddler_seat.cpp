/*
 * Makes the socket on the same object pass over every draggable that is not a baby, by answering
 * the question the socket asks about each one.
 */
#include "locations/apartment/kitchen/toddler_seat.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCApartmentToddlerSittingPosition::WhenCreated() {
    sock = Get<MWSocket>();
    if (sock)
        sock->draggableIgnoreInterogations.Add<&MWCApartmentToddlerSittingPosition::IgnoreDraggable>(this);
}

bool MWCApartmentToddlerSittingPosition::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWECharacterController> who = draggable->Get<Extensions::MWECharacterController>();
    // A thing without a character controller is ignored before its body type is read.
    return !who || who->bodyType != Extensions::CharacterBodyType::Baby;
}

MW_COMPONENT(MWCApartmentToddlerSittingPosition, MWResponse);

} // namespace Mirrowen::Locations
