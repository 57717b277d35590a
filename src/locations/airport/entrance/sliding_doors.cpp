/*
 * Counts the carried things in the area and slides the leaves between world x positions worked out
 * from where they stood at start. The first thing in and a tap on a leaf both stop the running
 * routines before opening, so a pending close is dropped; the last thing out starts the closing.
 * OpenDoors holds the leaves' colliders and CloseDoors releases them once the leaves are shut.
 */
#include "locations/airport/entrance/sliding_doors.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Collider2D> ColliderOf(const Ref<MWClickableObject>& leaf) {
    return leaf ? leaf->Get<Engine::Collider2D>() : Ref<Engine::Collider2D>();
}

} // namespace

void MWCAirportDoorOpener::WhenStarted() {
    if (greenLights)
        greenLights->SetActive(false);
    if (Socket) {
        Socket->OnDraggableEnterOverMe.Add<&MWCAirportDoorOpener::OpenAutomaticlyTheDoors>(this);
        Socket->OnDraggableExitOverMe.Add<&MWCAirportDoorOpener::CloseAutomaticallyTheDoors>(this);
    }
    for (const Ref<MWClickableObject>& leaf : {clickableR, clickableL})
        if (leaf)
            leaf->OnPointerDown.Add<&MWCAirportDoorOpener::ClickedTheAirportDoor>(this);
    // The leaves must stand shut here: SlideTo is always given targets built on these origins, so
    // a slide cut short adds no drift to the next one.
    if (leftDoor)
        leftOrigin = leftDoor->GetTransform().Position().x;
    if (rightDoor)
        rightOrigin = rightDoor->GetTransform().Position().x;
}

void MWCAirportDoorOpener::OpenAutomaticlyTheDoors() {
    // Opens on the step from 0 to 1; a second thing coming in just raises the count to 2.
    if (characterCount++ != 0)
        return;
    StopAllRoutines();
    ShowGreen(true);
    Engine::StartRoutine(*this, OpenDoors(false));
}

void MWCAirportDoorOpener::CloseAutomaticallyTheDoors() {
    if (--characterCount > 0)
        return;
    // An exit without an entry would leave -1, and the next entry would then not be taken for the
    // first.
    characterCount = 0;
    StopAllRoutines();
    Engine::StartRoutine(*this, CloseDoors());
}

void MWCAirportDoorOpener::ClickedTheAirportDoor() {
    StopAllRoutines();
    ShowGreen(true);
    Engine::StartRoutine(*this, OpenDoors(true));
}

void MWCAirportDoorOpener::ShowGreen(bool green) {
    if (redLights)
        redLights->SetActive(!green);
    if (greenLights)
        greenLights->SetActive(green);
}

void MWCAirportDoorOpener::SlideTo(float left, float right) {
    if (leftDoor)
        Engine::Tween::Move(*leftDoor, {left, 0, 0}, 0.5f).Axes(Engine::Axes::X);
    if (rightDoor)
        Engine::Tween::Move(*rightDoor, {right, 0, 0}, 0.5f).Axes(Engine::Axes::X);
}

Routine MWCAirportDoorOpener::OpenDoors(bool openedManually) {
    if (!opened) {
        leftHeld = Hold(ColliderOf(clickableL));
        rightHeld = Hold(ColliderOf(clickableR));
        PlayOnce(*this, openSound);
        SlideTo(leftOrigin - myOpenedXPos, rightOrigin + myOpenedXPos);
        opened = true;
    }
    if (openedManually) {
        // After a tap the leaves start to shut about five seconds later: 2 here, then 2 and 1 in
        // CloseDoors.
        co_await Seconds(2);
        Engine::StartRoutine(*this, CloseDoors());
    }
}

Routine MWCAirportDoorOpener::CloseDoors() {
    co_await Seconds(2);
    Engine::StartRoutine(*this, StartFlashingClose());
    co_await Seconds(1);
    PlayOnce(*this, closeSound);
    SlideTo(leftOrigin, rightOrigin);
    ShowGreen(false);
    opened = false;
    // Outlasts the half-second slide, so the leaves take taps again only when they are back in
    // place.
    co_await Seconds(0.6f);
    leftHeld.Release();
    rightHeld.Release();
}

Routine MWCAirportDoorOpener::StartFlashingClose() {
    for (int i = 0; i < 5; ++i) {
        // Runs red, green, red, green, red; four waits of 0.2 make 0.8 seconds, so it ends on red
        // before the leaves move.
        ShowGreen(i % 2 == 1);
        if (i < 4)
            co_await Seconds(0.2f);
    }
}

MW_REGISTER(MWCAirportDoorOpener, MWBehaviour) {
    MW_FIELDS(MWCAirportDoorOpener, Socket, greenLights, redLights, leftDoor, rightDoor, clickableR, clickableL,
              openSound, closeSound, myOpenedXPos);
}

} // namespace Mirrowen::Locations
