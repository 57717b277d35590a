/*
 * Moves draggables of one kind out of a lift cabin and onto a placement surface. The first
 * component does so on request, for a single fixed surface. The second acts when a socket receives
 * something or a button is pressed, and picks the surface by the name of the camera's current
 * room. In both, an item leaves its socket before it gets its new parent.
 */
#include "locations/hospital/lift/lift_balloons.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "locations/hospital/hall/balloons.hpp"

namespace Mirrowen::Locations {

namespace {

// An object for which ItemKind finds no kind never matches, not even when the wanted kind is 0.
bool IsKind(const MWDraggableObject& d, int wanted) {
    int kind = 0;
    return ItemKind(d.Owner(), kind) && kind == wanted;
}

} // namespace

void MWCElevatorBalloon::RemoveBalloon() {
    // The surface is looked up on first use and kept; while it cannot be found, the balloons stay
    // where they are.
    if (!_col)
        _col = someCollider.GetTarget<Core::MWPlacementCollider>();
    if (!_col)
        return;
    for (const Ref<MWDraggableObject>& balloon : Owner().GetAllInChildren<MWDraggableObject>(true)) {
        if (!balloon || !IsKind(*balloon, id))
            continue;
        // A balloon lying loose has no socket and goes straight on to the move below.
        if (const Ref<MWSocket> socket = balloon->CurrentSocketParent()) {
            // Only the cabin's own places: a balloon in a hand rides with whoever holds it.
            if (socket->GetTransform().Parent() != &GetTransform())
                continue;
            socket->Remove(*balloon);
        }
        balloon->StopFalling();
        balloon->GetTransform().SetParent(&_col->GetTransform(), true);
        balloon->Owner().SetActive(true);
        balloon->SetCurrentSocketParent(nullptr);
        balloon->SetCurrentPlacementParent(_col);
        // Hidden balloons are included in the search, so each one is also made active and sorted
        // among the interactive things.
        balloon->UpdateSorting(1000, Core::SpriteLayer::S_INTERACTIVE);
    }
}

void MWCRemoveElevatorBallon::WhenStarted() {
    sockets.clear();
    // The cabin's own places; those that a doll standing in it carries (her hands) go with her.
    for (const Ref<MWSocket>& socket : Owner().GetAllInChildren<MWSocket>(true))
        if (socket && !socket->DraggableParent())
            sockets.push_back(socket);
    colliders = Owner().GetAllInChildren<Core::MWPlacementCollider>(true);
    for (const Ref<MWSocket>& socket : sockets) {
        // This is a copy, because HandleRecieve may take items out of the socket while the loop
        // runs.
        const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
        for (const Ref<MWDraggableObject>& d : held)
            if (d)
                HandleRecieve(d);
        socket->OnReceivedObject.Add<&MWCRemoveElevatorBallon::HandleRecieve>(this);
    }
    if (hasButtons)
        Engine::StartRoutine(*this, YSetup(), "YSetup");
}

Routine MWCRemoveElevatorBallon::YSetup() {
    // Six waits of half a second make up the 3 seconds before the buttons are looked up. Entries
    // that have no target by then get no handler.
    for (float waited = 0; waited < ButtonsAfter; waited += ButtonsStep)
        co_await Seconds(ButtonsStep);
    for (const Core::RComponent& entry : elevatorButtons)
        if (const Ref<MWClickableObject> button = entry.GetTarget<MWClickableObject>())
            button->OnPointerDown.Add<&MWCRemoveElevatorBallon::HandleClick>(this);
}

void MWCRemoveElevatorBallon::HandleRecieve(Ref<MWDraggableObject> object) {
    const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    // The two lists are read in parallel, so with unequal lengths nothing is moved at all.
    if (!cameras || roomnames.empty() || roomnames.size() != roomcolliders.size())
        return;
    if (!object || !IsKind(*object, ballonID))
        return;
    const Core::RoomInformations* current = cameras->CurrentRoom();
    if (!current)
        return;
    for (std::size_t i = 0; i < roomnames.size(); ++i) {
        // The entry is searched for the room's name, so "HallShop" serves both "Hall" and "Shop".
        // The first entry that contains the name wins, which makes the order matter when one
        // room's name is part of another's.
        if (roomnames[i].find(current->RoomName) == std::string::npos)
            continue;
        const Ref<Core::MWPlacementCollider> surface = roomcolliders[i].GetTarget<Core::MWPlacementCollider>();
        // A matching entry without a surface ends the search; later entries are not tried, and the
        // balloon stays in its place.
        if (!surface)
            return;
        if (const Ref<MWSocket> socket = object->CurrentSocketParent())
            socket->Remove(*object);
        object->GetTransform().SetParent(&surface->GetTransform(), true);
        object->SetCurrentPlacementParent(surface);
        return;
    }
}

void MWCRemoveElevatorBallon::HandleClick() {
    CheckElevator();
}

void MWCRemoveElevatorBallon::CheckElevator() {
    for (const Ref<Core::MWPlacementCollider>& surface : colliders)
        if (surface)
            CheckCollider(*surface);
}

void MWCRemoveElevatorBallon::CheckCollider(Core::MWPlacementCollider& surface) {
    // Every draggable under the surface is offered, hidden ones too; HandleRecieve sorts out the
    // kind and the room.
    for (const Ref<MWDraggableObject>& d : surface.Owner().GetAllInChildren<MWDraggableObject>(true))
        if (d)
            HandleRecieve(d);
}

MW_REGISTER(MWCElevatorBalloon, MWBehaviour) {
    MW_FIELDS(MWCElevatorBalloon, id, someCollider);
    type.Operation<&MWCElevatorBalloon::RemoveBalloon>("RemoveBalloon");
}
MW_COMPONENT(MWCRemoveElevatorBallon, MWBehaviour, ballonID, roomnames, roomcolliders, hasButtons, elevatorButtons);

} // namespace Mirrowen::Locations
