/*
 * Slides two leaves between the places recorded at the start and the opened ones. Socket events
 * keep characterCount and over: the first arrival opens the doors, and the count's return to zero
 * starts a delayed close. Taps go by opened alone. Before an event or a tap starts a new routine
 * the running ones are stopped, so an older pending close cannot cut in.
 */
#include "locations/street/entrance/shop_doors.hpp"

#include <algorithm>
#include <utility>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStreetDoors::WhenStarted() {
    Socket->OnDraggableEnterOverMe.Add<&MWCStreetDoors::OpenAutomaticlyTheDoors>(this);
    Socket->OnDraggableExitOverMe.Add<&MWCStreetDoors::CloseAutomaticallyTheDoors>(this);
    for (const Ref<Engine::SceneObject>& leaf : {leftDoor, rightDoor})
        if (leaf)
            if (const Ref<MWClickableObject> clickable = leaf->Get<MWClickableObject>())
                clickable->OnPointerDown.Add<&MWCStreetDoors::ClickedTheAirportDoor>(this);
    // These places count as shut from here on, so the leaves must stand shut when the component
    // starts.
    if (leftDoor)
        leftOrigin = leftDoor->GetTransform().Position().x;
    if (rightDoor)
        rightOrigin = rightDoor->GetTransform().Position().x;
}

void MWCStreetDoors::PlaceLeaves(float left, float right) {
    for (auto [leaf, x] : {std::pair{leftDoor, left}, std::pair{rightDoor, right}})
        if (leaf) {
            Vec3 at = leaf->GetTransform().Position();
            at.x = x;
            leaf->GetTransform().SetPosition(at);
        }
}

void MWCStreetDoors::WhenSaving() {
    if (!HasStarted())
        return;
    leftNow = leftDoor ? leftDoor->GetTransform().Position().x : leftOrigin;
    rightNow = rightDoor ? rightDoor->GetTransform().Position().x : rightOrigin;
    PlaceLeaves(leftOrigin, rightOrigin);
}

// The doors go on as they were; only the written room has them shut.
void MWCStreetDoors::WhenSaved() {
    if (HasStarted())
        PlaceLeaves(leftNow, rightNow);
}

// A room read back from its save has its doors shut, with nothing over the doorstep yet.
void MWCStreetDoors::WhenLoaded() {
    // Before the start both origins are still 0, and placing the leaves by them would move both to
    // x 0.
    if (!HasStarted())
        return;
    StopAllRoutines();
    for (const Ref<Engine::SceneObject>& leaf : {leftDoor, rightDoor})
        if (leaf)
            Engine::Tween::Stop(*leaf);
    PlaceLeaves(leftOrigin, rightOrigin);
    opened = false;
    characterCount = 0;
    over.clear();
}

void MWCStreetDoors::OpenAutomaticlyTheDoors(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    if (draggable) {
        if (std::ranges::find(over, draggable) != over.end())
            return;
        over.push_back(draggable);
    }
    if (characterCount++ != 0)
        return;
    // This drops a close still waiting out its three seconds. In that case opened is still true,
    // so OpenDoors plays no sound and moves nothing.
    StopAllRoutines();
    Engine::StartRoutine(*this, OpenDoors(false));
}

// An extra leave never takes the count below nothing; with nothing over the doorstep it shuts the doors again.
void MWCStreetDoors::CloseAutomaticallyTheDoors(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    // Dolls A and B over the doorstep make a count of 2. A leaves: 1, and the doors stay open. A
    // second report from A finds her gone from the list and is dropped. B leaves: 0, and the close
    // begins.
    if (draggable) {
        if (const auto counted = std::ranges::find(over, draggable); counted != over.end())
            over.erase(counted);
        else if (characterCount > 0)
            return;
    }
    if (--characterCount > 0)
        return;
    characterCount = 0;
    StopAllRoutines();
    Engine::StartRoutine(*this, CloseDoors(3));
}

void MWCStreetDoors::ClickedTheAirportDoor() {
    StopAllRoutines();
    Engine::StartRoutine(*this, opened ? CloseDoors(0) : OpenDoors(true));
}

void MWCStreetDoors::SlideTo(float left, float right) {
    if (leftDoor)
        Engine::Tween::Move(*leftDoor, {left, 0, 0}, 0.5f).Axes(Engine::Axes::X).Ease(Engine::Ease::OutSine);
    if (rightDoor)
        Engine::Tween::Move(*rightDoor, {right, 0, 0}, 0.5f).Axes(Engine::Axes::X).Ease(Engine::Ease::OutSine);
}

Routine MWCStreetDoors::OpenDoors(bool openedManually) {
    if (!opened) {
        PlayOnce(*this, openSound, {.at = this});
        SlideTo(openedLeftX, openedRightX);
        opened = true;
    }
    if (openedManually) {
        co_await Seconds(2);
        Engine::StartRoutine(*this, CloseDoors(3));
    }
}

Routine MWCStreetDoors::CloseDoors(float waitBefore) {
    co_await Seconds(waitBefore);
    PlayOnce(*this, closeSound, {.at = this});
    SlideTo(leftOrigin, rightOrigin);
    // Cleared as the slide begins, so a tap during its half second opens the doors again instead
    // of shutting them twice.
    opened = false;
    co_await Seconds(0.6f);
}

MW_COMPONENT(MWCStreetDoors, MWBehaviour, leftDoor, rightDoor, openedLeftX, openedRightX, openSound, closeSound);

} // namespace Mirrowen::Locations
