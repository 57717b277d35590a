/*
 * Strip walks the sockets below a received object, empties those whose tag name is listed and
 * keeps a hold on each one's collider in draggableSockets. Clearing that list lets the holds go,
 * which opens the sockets when the object is removed or discarded.
 */
#include "locations/house/bathroom/no_shoes_in_the_tub.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

void MWCHomeDiscard::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCHomeDiscard::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeDiscard::GiveBack>(this);
    socket->OnDiscardObject.Add<&MWCHomeDiscard::GiveBack>(this);
    // A doll placed here in the scene, or restored here from a save, arrived before anyone listened.
    StripEveryone();
}

void MWCHomeDiscard::Strip(MWDraggableObject& object) {
    for (auto& own : object.Owner().GetAllInChildren<MWSocket>()) {
        const bool listed = std::any_of(sockets.begin(), sockets.end(),
                                        [&](const Core::SensitiveType& t) { return t.name == own->socketTag.name; });
        // The place's own socket is passed over even if its tag is listed, or DiscardAll would
        // empty the place itself.
        if (!listed || own == socket.Get())
            continue;
        own->DiscardAll();
        // Stripping the same doll twice empties her sockets again but keeps one hold for each.
        const bool shut = std::any_of(draggableSockets.begin(), draggableSockets.end(),
                                      [&](const Shut& s) { return s.socket == own; });
        if (!shut)
            draggableSockets.push_back({own, Hold(own->Get<Engine::Collider2D>())});
    }
}

void MWCHomeDiscard::StripEveryone() {
    const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& d : held)
        if (d)
            Strip(*d);
}

MW_COMPONENT(MWCHomeDiscard, MWBehaviour, sockets);

} // namespace Mirrowen::Locations
