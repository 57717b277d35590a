/*
 * Slides a doll down in two routines, one for each room, with the socket as the judge of whether
 * she is still on the pole. Received() starts the first, which at its end places her at the
 * hallway's top, changes the room and starts the second; that one ends in Land(), which lets her
 * go. The slides list holds the running routine for each doll, so that a new drop or a save can
 * stop it.
 */
#include "locations/firestation/control_room/pole.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
// The marker wins, then the object found by path, then the given fallback, so a missing point
// leaves the doll at a known place.
Vec3 At(const Ref<Engine::Transform>& marker, const std::string& path, Vec3 otherwise) {
    if (marker)
        return marker->Position();
    if (!path.empty())
        if (Engine::SceneObject* place = Engine::SceneObject::Find(path))
            return place->GetTransform().Position();
    return otherwise;
}
} // namespace

void MWCFireStationPole::WhenStarted() {
    if (rDownButton)
        downButton = rDownButton->Get<Core::MWRoomNavigator>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCFireStationPole::Received>(this);
}

bool MWCFireStationPole::IsSliding() const {
    return std::ranges::any_of(slides, [](const Slide& s) { return s.routine.IsRunning(); });
}

bool MWCFireStationPole::Holds(const Ref<MWDraggableObject>& character) const {
    return character && socket && socket->Contains(*character);
}

// Drops the doll's former entry along with finished ones, which keeps one entry for each doll.
// Handing over from the first routine to the second thus replaces the entry.
void MWCFireStationPole::Track(const Ref<MWDraggableObject>& doll, Engine::RoutineHandle routine) {
    std::erase_if(slides, [&](const Slide& s) { return !s.doll || s.doll == doll || !s.routine.IsRunning(); });
    slides.push_back({doll, routine});
}

void MWCFireStationPole::Received(Ref<MWDraggableObject> draggable) {
    // A doll dropped again while her slide runs must lose the old routine first, or two would move
    // her at once.
    for (Slide& s : slides)
        if (s.doll == draggable)
            s.routine.Stop();
    Track(draggable, Engine::StartRoutine(*this, GoToYControlRoom(draggable)));
}

// Half way down at once, and on the floor half a second later.
Routine MWCFireStationPole::GoToYControlRoom(Ref<MWDraggableObject> character) {
    const Vec3 start = character->GetTransform().Position();
    const Vec3 floor = At(minYControlRoom, {}, start);
    // Gives false without moving her once the socket no longer holds her, so a doll taken off the
    // pole is not pulled back. With the start at height 4 and the floor at 0, 0.5 puts her at 2
    // and 1 at 0.
    auto place = [&](float f) {
        if (!Holds(character))
            return false;
        character->GetTransform().SetPosition(start + (floor - start) * f);
        return true;
    };
    place(0.5f);
    co_await Over(0.5f, [&](float t) { return place(0.5f + 0.5f * t); });
    if (!Holds(character))
        co_return;
    // She must stand at the hallway's top before the second routine starts, since it reads its
    // start from her position.
    character->GetTransform().SetPosition(At(maxYHallway, hallwayTop, floor));
    if (downButton)
        downButton->ChangeRoom(true, false);
    Track(character, Engine::StartRoutine(*this, GoToYHallway(character)));
    co_await NextFrame();
}

Routine MWCFireStationPole::GoToYHallway(Ref<MWDraggableObject> character) {
    const Vec3 start = character->GetTransform().Position();
    const Vec3 floor = At(minYHallway, hallwayFloor, start);
    co_await Over(1, [&](float t) {
        if (!Holds(character))
            return false;
        character->GetTransform().SetPosition(start + (floor - start) * t);
        return true;
    });
    if (Holds(character))
        Land(*character);
    co_await NextFrame();
}

// Also called from a save in the first half, where it puts her straight on the hallway's floor.
void MWCFireStationPole::Land(MWDraggableObject& character) {
    character.GetTransform().SetPosition(At(minYHallway, hallwayFloor, character.GetTransform().Position()));
    if (socket && socket->Contains(character))
        socket->Discard(character);
}

void MWCFireStationPole::WhenSaving() {
    std::vector<Slide> running;
    // The list is emptied into a local one first, so nothing done while landing can change what is
    // being walked.
    running.swap(slides);
    for (Slide& s : running) {
        if (!s.routine.IsRunning())
            continue;
        s.routine.Stop();
        // A doll no longer held stays where she is.
        if (Holds(s.doll))
            Land(*s.doll);
    }
}

MW_REGISTER(MWCFireStationPole, MWBehaviour) {
    MW_FIELDS(MWCFireStationPole, socket, minYControlRoom, maxYHallway, minYHallway, rDownButton, hallwayTop,
              hallwayFloor)
}

} // namespace Mirrowen::Locations
