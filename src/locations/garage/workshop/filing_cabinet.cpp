/*
 * Keeps the socket's things in listOfMat, where a thing's index is also its place in listOfPos.
 * Received puts a newcomer at the next free index, and Removed takes one out and places the rest
 * again. TakeStock rebuilds the list from the socket at start and on load, without moving
 * anything.
 */
#include "locations/garage/workshop/filing_cabinet.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

// Called both when a thing goes in and when it comes out; a thing without physics is left as it
// is.
void RefitColliders(MWDraggableObject& object) {
    if (Ref<Core::MWPhysics> physics = object.Get<Core::MWPhysics>()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

} // namespace

void MWCGarageFileCabinet::WhenStarted() {
    TakeStock();
    socket->OnReceivedObject.Add<&MWCGarageFileCabinet::Received>(this);
    socket->OnRemovedObject.Add<&MWCGarageFileCabinet::Removed>(this);
}

void MWCGarageFileCabinet::WhenLoaded() {
    TakeStock();
}

// What the socket holds when the room starts or is loaded, in its order: a restored cabinet closes up as a filled one.
void MWCGarageFileCabinet::TakeStock() {
    // Start and load both come here, so the list is emptied first: three things counted twice stay
    // three, not six.
    listOfMat.clear();
    for (int i = 0; i < socket->Count(); ++i)
        if (Ref<MWDraggableObject> object = socket->GetDraggableAtIndex(i))
            listOfMat.push_back(object);
    numOfMatresses = static_cast<int>(listOfMat.size());
}

void MWCGarageFileCabinet::PlaceAt(MWDraggableObject& object, int index) {
    // More things than places: the last one keeps where the socket put it.
    if (index < 0 || index >= static_cast<int>(listOfPos.size()))
        return;
    object.GetTransform().SetPosition({listOfPos[index].x, listOfPos[index].y, 0});
}

void MWCGarageFileCabinet::Received(Ref<MWDraggableObject> object) {
    RefitColliders(*object);
    // The count before this thing is its index, so with two inside the third goes to listOfPos[2];
    // placing must come before the count goes up.
    PlaceAt(*object, numOfMatresses);
    listOfMat.push_back(object);
    ++numOfMatresses;
}

void MWCGarageFileCabinet::Removed(Ref<MWDraggableObject> object) {
    RefitColliders(*object);
    const auto it = std::find(listOfMat.begin(), listOfMat.end(), object);
    if (it == listOfMat.end())
        return;
    listOfMat.erase(it);
    // Dead references go too, since the loop below dereferences each one. With A, B, C inside,
    // taking B out leaves A at place 0 and moves C from 2 to 1.
    std::erase_if(listOfMat, [](const Ref<MWDraggableObject>& o) { return !o; });
    for (int k = 0; k < static_cast<int>(listOfMat.size()); ++k)
        PlaceAt(*listOfMat[k], k);
    numOfMatresses = static_cast<int>(listOfMat.size());
}

MW_COMPONENT(MWCGarageFileCabinet, MWBehaviour, listOfPos, numOfMatresses);

} // namespace Mirrowen::Locations
