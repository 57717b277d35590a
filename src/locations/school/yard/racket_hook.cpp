/*
 * Switches off the socket's removal of too big items while an item with a fitting name is over it,
 * and on again when that item leaves.
 */
#include "locations/school/yard/racket_hook.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCSchoolRacketsGoBack::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCSchoolRacketsGoBack::Socket_OnDraggableEnterOverMe>(this);
    socket->OnDraggableExitOverMe.Add<&MWCSchoolRacketsGoBack::Socket_OnDraggableExitOverMe>(this);
}

bool MWCSchoolRacketsGoBack::Fits(const MWDraggableObject& item) const {
    std::string name = item.Owner().Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // With "racket" as the text sought, an item named "TennisRacket" is lowered to "tennisracket"
    // and fits.
    return name.find(draggableEnters) != std::string::npos;
}

void MWCSchoolRacketsGoBack::Socket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> item) {
    if (Fits(*item))
        socket->RemoveIfDraggableIsBigger = false;
}

void MWCSchoolRacketsGoBack::Socket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> item) {
    // Only a fitting item restores the limit, so another one leaving can't end the exemption of a
    // racket still over the hook.
    if (Fits(*item))
        socket->RemoveIfDraggableIsBigger = true;
}

MW_COMPONENT(MWCSchoolRacketsGoBack, MWBehaviour, draggableEnters);

} // namespace Mirrowen::Locations
