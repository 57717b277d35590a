/*
 * Vets each object before its socket receives it and discards those whose name contains none of
 * the listed words.
 */
#include "locations/daycare/shared/name_filter.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCAllowDraggablesWhitName::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCAllowDraggablesWhitName::Checking>(this);
}

void MWCAllowDraggablesWhitName::Checking(Ref<MWDraggableObject> object) {
    const std::string& name = object->Owner().Name();
    // Part of the name is enough, but case counts: "Ball" admits "BigBall2" and not "ball". An
    // empty list admits nothing.
    if (std::any_of(list.begin(), list.end(),
                    [&](const std::string& word) { return name.find(word) != std::string::npos; }))
        return;
    socket->Discard(*object);
}

MW_COMPONENT(MWCAllowDraggablesWhitName, MWBehaviour, list);

} // namespace Mirrowen::Locations
