/*
 * Limits what a socket takes, in two ways. MWCIgnoreBag and MWCOnlySilverware add a filter to the
 * socket, where true means that the draggable is ignored. MWCDisableCollider has no filter: it
 * compares the socket's count with maxNum at start and after each change, and switches the
 * placement colliders to match.
 */
#include "locations/hotel/guest_room/shelves.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/bags/bag.hpp"
#include "extensions/bags/gift_box.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/food/cutlery.hpp"
#include "extensions/food/plate.hpp"

namespace Mirrowen::Locations {

void MWCIgnoreBag::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCIgnoreBag::HandleIgnore>(this);
}

bool MWCIgnoreBag::HandleIgnore(Ref<MWDraggableObject> draggable, Vec2) {
    std::string tag = draggable->Owner().Tag();
    // Lower case first, so that "BigCake" and "bigcake_2" both match.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    return tag.find("bigcake") != std::string::npos || draggable->Get<Extensions::MWEBag>() ||
           draggable->Get<Extensions::MWEScannedSuitcase>() || draggable->Get<Extensions::MWEMallGiftBox>();
}

MW_COMPONENT(MWCIgnoreBag, MWBehaviour);

void MWCOnlySilverware::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCOnlySilverware::HandleIgnore>(this);
}

// A plate passes before the cutlery list is looked at and may sit below the draggable; cutlery
// must be on the draggable itself and have a listed type. With both flags off everything is
// refused.
bool MWCOnlySilverware::HandleIgnore(Ref<MWDraggableObject> draggable, Vec2) {
    if (plate && draggable->GetInChildren<Extensions::MWEPlate>(true))
        return false;
    if (silverware && !type.empty())
        if (const Ref<Extensions::MWESilverware> s = draggable->Get<Extensions::MWESilverware>())
            if (std::find(type.begin(), type.end(), s->type) != type.end())
                return false;
    return true;
}

MW_COMPONENT(MWCOnlySilverware, MWBehaviour, plate, silverware, type);

void MWCDisableCollider::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    col = GetInChildren<Core::MWPlacementCollider>(true);
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCDisableCollider::HandleRecieved>(this);
    socket->OnRemovedObject.Add<&MWCDisableCollider::HandleRemoved>(this);
    // The events report only changes, so what already lies in the socket is counted here: with
    // maxNum 1 and one thing inside, the colliders start switched off.
    SetPlacement(socket->Count() < maxNum);
}

// The handlers use socket without a test because they are added only when one was found; col may
// be missing, which SetPlacement checks.
void MWCDisableCollider::HandleRecieved() {
    if (socket->Count() >= maxNum)
        SetPlacement(false);
}

void MWCDisableCollider::HandleRemoved() {
    if (socket->Count() < maxNum)
        SetPlacement(true);
}

void MWCDisableCollider::SetPlacement(bool enabled) {
    if (!col)
        return;
    // An object can carry several colliders, and one left on would still hold things up, so all of
    // them are switched.
    for (const Ref<Engine::Collider2D>& c : col->Owner().GetAll<Engine::Collider2D>())
        c->SetEnabled(enabled);
}

MW_COMPONENT(MWCDisableCollider, MWBehaviour, maxNum);

} // namespace Mirrowen::Locations
