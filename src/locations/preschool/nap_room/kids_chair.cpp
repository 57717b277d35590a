/*
 * Hooks a veto into the chair's own socket; without a socket on the same object nothing is hooked
 * up.
 */
#include "locations/preschool/nap_room/kids_chair.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolKidsChair::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCPreschoolKidsChair::Socket_DraggableIgnoreInterrogations>(this);
}

bool MWCPreschoolKidsChair::Socket_DraggableIgnoreInterrogations(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable)
        return true;
    // A figure is judged by body type alone, whatever its name.
    if (const Ref<Extensions::MWECharacterController> figure = draggable->Get<Extensions::MWECharacterController>())
        return figure->bodyType != Extensions::CharacterBodyType::Baby;
    // The match is case-sensitive and may fall anywhere in the name: "ragdoll_2" is let in, "Doll"
    // is refused.
    return draggable->Owner().Name().find("doll") == std::string::npos;
}

MW_COMPONENT(MWCPreschoolKidsChair, MWBehaviour);

} // namespace Mirrowen::Locations
