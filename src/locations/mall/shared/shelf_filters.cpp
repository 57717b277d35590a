/*
 * Both filters hook into the socket's ignore question, where true means the draggable is ignored.
 * One refuses what matches its list of component names; the other refuses what does not match its
 * list of identifiers, which it extends at start from the things below objectsParent.
 */
#include "locations/mall/shared/shelf_filters.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMallSocketIgnore::WhenStarted() {
    if (!socket)
        socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCMallSocketIgnore::IgnoreThis>(this);
}

bool MWCMallSocketIgnore::IgnoreThis(Ref<MWDraggableObject> draggable, Vec2) {
    // No draggable is no reason to ignore here, unlike in the identifier filter below.
    if (!draggable)
        return false;
    // The component's own type name must equal the listed one exactly, so naming a base class does
    // not catch its derived types. Components about to be destroyed no longer count.
    for (const std::string& kind : ignoreComponent)
        for (Engine::Component* c : draggable->Owner().Components())
            if (c && !c->IsDestroyPending() && c->Type().Name() == kind)
                return true;
    return false;
}

void MWCMallDraggableFilter::WhenStarted() {
    if (!objectsParent)
        return;
    // Things inactive at this moment are not added, nor is a draggable on objectsParent itself.
    for (const Ref<MWDraggableObject>& d : objectsParent->Owner().GetAllInChildren<MWDraggableObject>(false))
        if (d->Owner().ActiveInHierarchy() && &d->Owner() != &objectsParent->Owner())
            if (Ref<Core::MWIdentifier> identifier = d->Get<Core::MWIdentifier>())
                // Once each: the list is kept in saves, and every start looks again.
                if (std::find(id.begin(), id.end(), identifier->ID) == id.end())
                    id.push_back(identifier->ID);
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCMallDraggableFilter::IgnoreThis>(this);
}

bool MWCMallDraggableFilter::IgnoreThis(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Core::MWIdentifier> identifier = draggable ? draggable->Get<Core::MWIdentifier>() : nullptr;
    // A thing without an identifier cannot be recognised and is kept out; an empty list keeps out
    // everything.
    return !identifier || std::find(id.begin(), id.end(), identifier->ID) == id.end();
}

MW_COMPONENT(MWCMallSocketIgnore, Core::MWResponse, socket, ignoreComponent);
MW_COMPONENT(MWCMallDraggableFilter, MWBehaviour, socket, objectsParent, id);

} // namespace Mirrowen::Locations
