/*
 * Gives things in a socket one of four numbered places, and separately turns chosen kinds of
 * things back after a start. The first behaviour keeps a table from place to identifier. The
 * socket's receive and remove events write that table, and a thing's position and drawing order
 * both follow from its place in it. The second behaviour waits half a second after its start and
 * then goes once over what its socket holds.
 */
#include "locations/hospital/ward/medicine_tray.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {
// A thing without an identifier gives 0, the same number that marks a free place in the table, so
// callers must rule out 0 themselves.
int IdentifierOf(const MWDraggableObject& draggable) {
    const Ref<Core::MWIdentifier> id = draggable.Get<Core::MWIdentifier>();
    return id ? id->ID : 0;
}
} // namespace

void MWCCustomSocketPosition::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCCustomSocketPosition::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCCustomSocketPosition::HandleRemove>(this);
    Engine::Transform& t = GetTransform();
    // Things already lying here at the start are entered like new arrivals, in child order. One
    // that is announced again later keeps its place, because HandleRecieve passes over known
    // identifiers.
    for (int i = 0; i < t.ChildCount(); ++i)
        if (const Ref<MWDraggableObject> held = t.Child(i)->Owner().Get<MWDraggableObject>())
            HandleRecieve(held);
}

// Gives -1 for an identifier that has no place. Asked for 0 it would find a free place instead,
// which is why HandleRemove and UpdateSocketOrder test the identifier as well.
int MWCCustomSocketPosition::GetValue(int id) const {
    for (const auto& [place, holder] : list)
        if (holder == id)
            return place;
    return -1;
}

int MWCCustomSocketPosition::GetFirstPlace() const {
    for (const auto& [place, holder] : list)
        if (holder == 0)
            return place;
    return 0;
}

// Place 0 gets order 4 and place 3 gets order 1.
void MWCCustomSocketPosition::SetOrder(MWDraggableObject& draggable, int place) {
    draggable.SetSortingOrder(4 - place);
}

void MWCCustomSocketPosition::HandleRecieve(Ref<MWDraggableObject> draggable) {
    const int id = IdentifierOf(*draggable);
    if (id == 0 || GetValue(id) >= 0)
        return; // without an identifier nothing can be recorded; a thing already placed keeps its place
    const int place = GetFirstPlace();
    list[place] = id;
    if (place < static_cast<int>(pos.size()))
        draggable->SetLocalPosition(pos[place]);
    SetOrder(*draggable, place);
    reorder = After(*this, 0.2f, &MWCCustomSocketPosition::UpdateSocketOrder);
}

void MWCCustomSocketPosition::UpdateSocketOrder() {
    if (!socket)
        return;
    for (int i = 0; i < socket->Count(); ++i)
        if (const Ref<MWDraggableObject> held = socket->GetDraggableAtIndex(i))
            if (const int place = GetValue(IdentifierOf(*held)); place >= 0 && IdentifierOf(*held) != 0)
                SetOrder(*held, place);
}

void MWCCustomSocketPosition::HandleRemove(Ref<MWDraggableObject> draggable) {
    const int id = IdentifierOf(*draggable);
    if (const int place = GetValue(id); id != 0 && place >= 0)
        list[place] = 0;
}

MW_COMPONENT(MWCCustomSocketPosition, MWBehaviour, pos);

void MWCFixLoadRotate::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        After(*this, 0.5f, &MWCFixLoadRotate::Fix);
}

void MWCFixLoadRotate::Fix() {
    if (!socket || socket->Count() == 0 || ids.empty())
        return;
    for (int i = 0; i < socket->Count(); ++i) {
        const Ref<MWDraggableObject> held = socket->GetDraggableAtIndex(i);
        if (!held)
            continue;
        const Ref<Extensions::MWEDataHolder> data = held->Get<Extensions::MWEDataHolder>();
        if (!data || std::find(ids.begin(), ids.end(), data->ints) == ids.end())
            continue;
        // The turn comes from the thing's own tag for this socket; without such a tag only its
        // sprites are turned.
        if (const std::optional<Core::MWSocketTag> tag = held->ContainsSocketTag(socket->socketTag))
            held->SetLocalRotation(tag->rotate);
        if (Ref<MWSprites> sprites = held->Sprites())
            sprites->SetLocalRotation(held->defaultRotation);
    }
}

MW_COMPONENT(MWCFixLoadRotate, MWBehaviour, ids);

} // namespace Mirrowen::Locations
