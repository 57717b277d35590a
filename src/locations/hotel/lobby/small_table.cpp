/*
 * Keeps the table in step with its socket, telling lid and dishes apart by the number in their
 * data holder. capac remembers the lid while it is on: receiving a lid hides the dishes and
 * switches off the socket's collider, and removing that same lid undoes both. FindLid rebuilds
 * this state after a start or a load.
 */
#include "locations/hotel/lobby/small_table.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/hotel/lobby/seating.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEDataHolder;

void MWCHotelSmallTable::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCHotelSmallTable::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCHotelSmallTable::HandleRemove>(this);
    if (const Ref<Engine::Collider2D> c = socket->Collider())
        c->SetEnabled(true);
    // The collider was switched on first because FindLid switches it off again when it finds a
    // lid. FindLid also runs from WhenLoaded; a second run only sets the same state.
    settle.Restart(this, SettleLid());
}

Routine MWCHotelSmallTable::SettleLid() {
    co_await NextFrame();
    FindLid();
}

// A lid that lay on the table when the game closed still covers it, so that lifting it shows the dishes again.
void MWCHotelSmallTable::FindLid() {
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
        if (d && IsLid(*d)) {
            capac = d;
            Dishes(false);
            if (const Ref<Engine::Collider2D> c = socket->Collider())
                c->SetEnabled(false);
            return;
        }
}

bool MWCHotelSmallTable::IsLid(const MWDraggableObject& d) const {
    const Ref<MWEDataHolder> data = d.Get<MWEDataHolder>();
    return data && data->ints == rcapac;
}

void MWCHotelSmallTable::Dishes(bool shown) {
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList()) {
        if (!d || IsLid(*d))
            continue;
        // Only the sprites' object and the physics are switched off, not the thing itself, which
        // stays in the socket's list for Dishes to bring back.
        if (const Ref<MWSprites> sprites = d->Sprites())
            sprites->Owner().SetActive(shown);
        if (const Ref<Core::MWPhysics> physics = d->Physics())
            physics->SetSimulated(shown);
    }
}

void MWCHotelSmallTable::HandleRecieve(Ref<MWDraggableObject> draggable) {
    const Ref<MWEDataHolder> data = draggable->Get<MWEDataHolder>();
    if (!data)
        return;
    const bool lid = data->ints == rcapac;
    const std::vector<Ref<MWDraggableObject>>& inside = socket->DraggablesList();
    // The remembered lid counts only while the socket still lists it.
    const bool covered = capac && std::find(inside.begin(), inside.end(), capac) != inside.end();
    if (lid || covered) {
        Dishes(false);
        if (lid) {
            capac = draggable;
            draggable->SetLocalPosition({0, SeatingHeight(*draggable, false)});
            if (const Ref<Engine::Collider2D> c = socket->Collider())
                c->SetEnabled(false);
        }
    }
    // With offsetX at 0.3, a rleftSpawn dish goes to x 0.3 and a rrightSpawn one to -0.3; other
    // dishes stay where the socket put them.
    if (data->ints == rleftSpawn)
        draggable->SetLocalPosition({offsetX, SeatingHeight(*draggable, false)});
    else if (data->ints == rrightSpawn)
        draggable->SetLocalPosition({-offsetX, SeatingHeight(*draggable, false)});
}

void MWCHotelSmallTable::HandleRemove(Ref<MWDraggableObject> draggable) {
    if (!capac || draggable != capac)
        return;
    Dishes(true);
    // Cleared so that a dish received later is not hidden.
    capac = nullptr;
    if (const Ref<Engine::Collider2D> c = socket->Collider())
        c->SetEnabled(true);
}

MW_COMPONENT(MWCHotelSmallTable, MWBehaviour, rcapac, rleftSpawn, rrightSpawn, offsetX);

} // namespace Mirrowen::Locations
