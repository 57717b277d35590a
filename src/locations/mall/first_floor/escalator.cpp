/*
 * Moves steps between two floors with one routine per riding step. A doll landing on a step
 * reaches Play, which picks the direction from the room the camera shows and starts Move; the
 * rides list records which step is under way. Taking the doll off goes through Stop, which ends
 * the ride and parks the step. Discarding riders reports back to the same handler as taking them
 * off, so the order of forgetting a ride, discarding and placing the step matters throughout.
 */
#include "locations/mall/first_floor/escalator.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

// A missing transform counts as the world origin.
Vec2 At(const Ref<Engine::Transform>& t) {
    const Vec3 p = t ? t->Position() : Vec3{};
    return {p.x, p.y};
}

Vec2 Lerp(Vec2 a, Vec2 b, float f) {
    const float t = std::clamp(f, 0.f, 1.f);
    return a + (b - a) * t;
}

// Compares the squared distance, so points closer than 0.00001 units count as the same.
bool Same(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

const Core::RoomInformations* CameraRoom() {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    return cameras ? cameras->CurrentRoom() : nullptr;
}

void SetOrder(MWSocket& socket, int order) {
    if (Ref<Engine::SortingGroup> group = socket.Get<Engine::SortingGroup>())
        group->sortingOrder = order;
}

} // namespace

// Empty when neither the reference nor the object it names leads to an arrow; a ride then goes on
// without moving the camera.
Ref<Core::MWRoomNavigator> MWCMallEscalator::Room::navigator() const {
    if (Ref<Core::MWRoomNavigator> n = rNavigator.GetTarget<Core::MWRoomNavigator>())
        return n;
    if (rNavigator._target) // a scene names the arrow's object; the reference then holds another of its components
        return rNavigator._target->Get<Core::MWRoomNavigator>();
    return {};
}

void MWCMallEscalator::WhenStarted() {
    for (const Ref<MWSocket>& s : sockets) {
        if (!s)
            continue;
        s->OnReceivedObject.Add<&MWCMallEscalator::Socket_OnReceivedObject>(this);
        s->OnRemovedObject.Add<&MWCMallEscalator::Socket_OnRemovedObject>(this);
        s->OnDiscardObject.Add<&MWCMallEscalator::Socket_OnRemovedObject>(this);
    }
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCMallEscalator::MWCameraManager_Instance_onRoomChanged>(this);
    // A step has at most one ride at a time, so this is room enough for all of them.
    rides.reserve(sockets.size());
}

void MWCMallEscalator::WhenLoaded() {
    StopSoundManagers();
}

// Riders step off by moveAwayX where they are, and the steps wait at the boarding point of the floor the ride began on.
void MWCMallEscalator::WhenSaving() {
    if (!hasSaveListener || !Room::lastNavigator)
        return;
    // A copy, because placing a step discards its riders, which can end the last ride and clear
    // lastNavigator while the loop still needs the room.
    const Core::RoomInformations goingTo = Room::lastNavigator->goToRoom;
    for (const Ref<MWSocket>& s : sockets)
        if (s)
            SetSocketPosition(*s, goingTo, true);
}

// The shared arrow goes with the last escalator that rides.
void MWCMallEscalator::WhenDestroyed() {
    for (Ride& r : rides)
        r.routine.Stop();
    // An escalator without rides leaves the shared arrow alone, as it may belong to a ride on
    // another one.
    if (!rides.empty())
        Room::lastNavigator = nullptr;
    rides.clear();
    hasSaveListener = false;
}

// A missing step counts as empty, and so does a list with no steps.
bool MWCMallEscalator::IsAllSocketEmpty() const {
    return std::ranges::all_of(sockets, [](const Ref<MWSocket>& s) { return !s || s->Count() == 0; });
}

bool MWCMallEscalator::IsRiding(const Ref<MWSocket>& socket) const {
    return std::ranges::any_of(rides, [&](const Ride& r) { return r.socket == socket; });
}

void MWCMallEscalator::Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Ref<MWSocket> socket = sender.As<MWSocket>();
    Ref<MWECharacterController> character = draggable->Get<MWECharacterController>();
    if (!socket || !character)
        return;
    PlaySoundManagers();
    Play(socket, character);
}

void MWCMallEscalator::Socket_OnRemovedObject(Ref<MWBehaviour> sender) {
    Ref<MWSocket> socket = sender.As<MWSocket>();
    if (!socket)
        return;
    // The hum belongs to all steps together, so one doll leaving does not silence it while another
    // still sits on a step.
    if (IsAllSocketEmpty())
        StopSoundManagers();
    Stop(socket);
}

void MWCMallEscalator::Play(Ref<MWSocket> socket, Ref<MWECharacterController> character) {
    if (!socket || !character || !bottom.IsSet() || !top.IsSet())
        return;
    const Core::RoomInformations* here = CameraRoom();
    if (!here)
        return;
    const Room* origin = nullptr;
    const Room* target = nullptr;
    // Floors are told apart by room name alone. With the camera on the second floor, origin is top
    // and target is bottom, so the ride goes down; in any other room there is no ride.
    if (here->RoomName == bottom.room.RoomName) {
        origin = &bottom;
        target = &top;
    } else if (here->RoomName == top.room.RoomName) {
        origin = &top;
        target = &bottom;
    } else {
        return;
    }
    // Checked before the shared arrow is touched, so a refused second ride on the same step
    // changes nothing.
    if (IsRiding(socket))
        return;
    Ref<MWDraggableObject> rider = character->Get<MWDraggableObject>();
    if (!rider)
        return;
    Room::lastNavigator = origin->navigator();
    hasSaveListener = true;
    // The four points are read once here, so moving the markers later does not bend a ride under
    // way.
    const Engine::RoutineHandle ride =
        Engine::StartRoutine(*this, Move(socket, rider, At(origin->start), At(origin->teleport), At(target->teleport),
                                         At(target->start), origin->navigator()));
    if (ride.IsRunning())
        rides.push_back({socket, ride});
}

void MWCMallEscalator::Stop(Ref<MWSocket> socket) {
    if (!socket)
        return;
    // The ride is forgotten first, so that a discard reported while the step is being placed finds
    // no ride left to end.
    EndRide(socket, true);
    if (const Core::RoomInformations* here = CameraRoom())
        SetSocketPosition(*socket, *here, false);
}

void MWCMallEscalator::EndRide(const Ref<MWSocket>& socket, bool stopRoutine) {
    const auto at = std::ranges::find_if(rides, [&](const Ride& r) { return r.socket == socket; });
    if (at == rides.end())
        return;
    // The handle is copied out because erasing the entry invalidates the iterator. The routine is
    // stopped last, when the list, the save flag and the arrow already agree.
    const Engine::RoutineHandle routine = at->routine;
    rides.erase(at);
    if (rides.empty()) {
        hasSaveListener = false;
        Room::lastNavigator = nullptr;
    }
    if (stopRoutine)
        routine.Stop();
}

// Parks a step at the boarding point of the given room, or of the opposite floor with inverse. For
// a ride that began on the first floor, a save passes the second floor with inverse and so gets
// bottom.start.
void MWCMallEscalator::SetSocketPosition(MWSocket& socket, const Core::RoomInformations& room, bool inverse) {
    // Comes before the placing: the discard can lead back through Stop, which parks the step by
    // the floor in view, and the position set below must have the last word. In a room that is
    // neither floor the riders are still let go, but the step stays put.
    RemoveAll(socket);
    Vec2 position;
    int order = 0;
    if (room.RoomName == bottom.room.RoomName) {
        position = At(inverse ? top.start : bottom.start);
        order = sortingOrderBot;
    } else if (room.RoomName == top.room.RoomName) {
        position = At(inverse ? bottom.start : top.start);
        order = sortingOrderTop;
    } else {
        return;
    }
    socket.SetWorldPosition(position);
    SetOrder(socket, order);
}

void MWCMallEscalator::RemoveAll(MWSocket& socket) {
    // Walks a copy of the list, so a change to the socket's own list during the moves cannot upset
    // the loop.
    for (const Ref<MWDraggableObject>& d : std::vector<Ref<MWDraggableObject>>(socket.DraggablesList()))
        if (d)
            d->SetWorldPositionX(d->WorldPositionX() + moveAwayX);
    socket.DiscardAll();
}

// Brings idle steps to the floor now in view. Steps with a rider or a ride are passed over, since
// a ride changes the room itself halfway and must not be parked by that.
void MWCMallEscalator::MWCameraManager_Instance_onRoomChanged(const Core::RoomInformations& info) {
    for (const Ref<MWSocket>& s : sockets)
        if (s && s->Count() == 0 && !IsRiding(s))
            SetSocketPosition(*s, info, false);
}

void MWCMallEscalator::PlaySoundManagers() {
    for (const Ref<Extensions::MWCMallSoundManager>& s : soundManagers)
        if (s)
            s->Play(0);
}

void MWCMallEscalator::StopSoundManagers() {
    for (const Ref<Extensions::MWCMallSoundManager>& s : soundManagers)
        if (s)
            s->Stop(0);
}

Routine MWCMallEscalator::Move(Ref<MWSocket> socket, Ref<MWDraggableObject> character, Vec2 start, Vec2 teleportFrom,
                               Vec2 teleportTo, Vec2 destination, Ref<Core::MWRoomNavigator> navigator) {
    // Two legs, `speed` of the way a frame and then the end exactly. The second leg's first frame is the jump into
    // the other floor.
    const Vec2 legs[2][2] = {{start, teleportFrom}, {teleportTo, destination}};
    for (int leg = 0; leg < 2; ++leg) {
        // At the default speed f runs from 0 to 0.99 in 67 frames, and the exact end is set after
        // the loop. The speed must be above 0, or the leg never ends.
        for (float f = 0; f < 1; f += speed) {
            // Looked at again each frame, as the step may be gone after a wait.
            if (!socket)
                co_return;
            socket->SetWorldPosition(Lerp(legs[leg][0], legs[leg][1], f));
            co_await NextFrame();
        }
        if (!socket)
            co_return;
        socket->SetWorldPosition(legs[leg][1]);
        if (leg > 0)
            break;
        // The starting point tells the direction: a ride from bottom.start is going up and takes
        // the second floor's order before it comes out there.
        SetOrder(*socket, Same(start, At(bottom.start)) ? sortingOrderTop : sortingOrderBot);
        co_await NextFrame();
        if (navigator) {
            const Core::RoomInformations* here = CameraRoom();
            // If the camera already shows the arrow's room, the arrow is not used again.
            if (!here || here->RoomName != navigator->goToRoom.RoomName)
                navigator->ChangeRoom(true, false);
        }
    }

    if (character) {
        const Vec2 c0 = character->WorldPosition();
        const Vec2 c1 = c0 + Vec2{moveAwayX, 0};
        // The rider walks off over about twenty frames, while the step stands still and the ride
        // still counts as under way.
        for (float f = 0; f < 1; f += 0.05f) {
            if (!character)
                break;
            character->SetWorldPosition(Lerp(c0, c1, f));
            co_await NextFrame();
        }
        if (character)
            character->SetWorldPosition(c1);
    }

    // The ride is over before the step lets go: the discard below puts the step at the boarding point of the floor
    // in view, and leaves this routine to end by itself.
    EndRide(socket, false);
    if (!socket)
        co_return;
    socket->DiscardAll();
    Engine::Transform& own = GetTransform();
    Engine::Transform* parent = socket->GetTransform().Parent();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::Transform* child = own.Child(i);
        if (parent && child != parent && parent != &own)
            child->SetParent(parent);
    }
}

MW_STRUCT(MWCMallEscalator::Room, room, start, teleport, rNavigator);

// The rides, the save flag and the shared arrow are not among these fields; they describe only a
// ride under way.
MW_REGISTER(MWCMallEscalator, MWBehaviour) {
    MW_FIELDS(MWCMallEscalator, sockets, sortingOrderBot, sortingOrderTop, speed, moveAwayX, bottom, top,
              soundManagers);
}

} // namespace Mirrowen::Locations
