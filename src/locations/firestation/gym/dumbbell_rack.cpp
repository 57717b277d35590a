/*
 * Makes a two-place rack fill from the bottom and empty from the top by holding colliders. An
 * arrival or removal at either socket runs SetSockets, which works out sprites and holds afresh
 * from the two counts, so the result does not depend on which event came.
 */
#include "locations/firestation/gym/dumbbell_rack.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(Engine::SpriteRenderer* r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}

} // namespace

void MWCFireStationGymWeight::WhenStarted() {
    for (MWSocket* socket : {socket1.Get(), socket2.Get()})
        if (socket) {
            socket->OnReceivedObject.Add<&MWCFireStationGymWeight::HandleRecieve>(this);
            socket->OnRemovedObject.Add<&MWCFireStationGymWeight::HandleRemove>(this);
        }
    // Covers places that are already filled at the start, before any event has told of them.
    SetSockets();
}

void MWCFireStationGymWeight::SetSockets() {
    if (!socket1 || !socket2)
        return;
    const bool lower = socket1->Count() > 0, upper = socket2->Count() > 0;
    Show(sprite1.Get(), lower);
    Show(sprite2.Get(), upper);
    // Lets go of the lower plate before the counts are acted on, so it can be lifted again once
    // the upper place is empty.
    lowerItemHeld.clear();
    if (!lower) {
        // Only the lower place takes a plate.
        lowerHeld.Release();
        if (const Ref<Engine::Collider2D> c = socket2->Collider())
            upperHeld = Hold(c);
        return;
    }
    // The lower place is full: the next plate goes on top, and the one below stays put while one lies on it.
    upperHeld.Release();
    // This holds the place, not the plate in it, which can still be lifted while the upper place
    // is empty.
    if (const Ref<Engine::Collider2D> c = socket1->Collider())
        lowerHeld = Hold(c);
    if (upper)
        if (const Ref<MWDraggableObject> below = socket1->FirstChild())
            for (const Ref<Engine::Collider2D>& c : below->Owner().GetAll<Engine::Collider2D>())
                lowerItemHeld.push_back(Hold(c));
}

MW_COMPONENT(MWCFireStationGymWeight, MWBehaviour, socket1, socket2, sprite1, sprite2);

} // namespace Mirrowen::Locations
