/*
 * A routine picks a random car, waits, sends it off and waits again, for as long as it is left
 * running. Room changes and saving start or stop that routine; a car itself knows just its two
 * ends and which way to go next.
 */
#include "locations/street/dentist_waiting_room/window_cars.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStreetCarInBackground::WhenStarted() {
    rightPos = GetTransform().Position().x;
}

void MWCStreetCarInBackground::MoveCar() {
    GetTransform().SetLocalScale({moveRight ? 1.f : -1.f, 1, 1});
    // The first drive goes from the starting x to leftPos, as moveRight begins false. The tween is
    // limited to x, so the zeros for y and z do not count.
    Engine::Tween::Move(Owner(), {moveRight ? rightPos : leftPos, 0, 0}, moveTime)
        .Axes(Engine::Axes::X)
        .Ease(Engine::Ease::Linear);
    moveRight = !moveRight;
}

void MWCStreetCarInBackground::StopAndReset() {
    // Stopped first, or the tween could overwrite the position set here.
    Engine::Tween::Stop(Owner());
    Vec3 at = GetTransform().Position();
    at.x = rightPos;
    GetTransform().SetPosition(at);
    moveRight = false;
}

MW_COMPONENT(MWCStreetCarInBackground, MWBehaviour, moveTime, leftPos);

void MWCStreetStartCarInBG::WhenStarted() {
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetStartCarInBG::ChangeRoom>(this);
    if (!cars.empty())
        TheCoroutine.Restart(this, StartCars());
}

// One chain at most: entering the room again restarts it rather than adding another that nothing could stop.
void MWCStreetStartCarInBG::ChangeRoom(const Core::RoomInformations& room) {
    if (room.RoomName == roomName) {
        if (!cars.empty())
            TheCoroutine.Restart(this, StartCars());
    } else if (room.RoomName != mainMenuName) {
        // The main menu is left out: going there neither stops nor restarts the drives.
        TheCoroutine.Stop();
    }
}

void MWCStreetStartCarInBG::WhenSaving() {
    TheCoroutine.Stop();
}

// Needs a list that is not empty, which the callers check. With waitTime 3 the first car leaves
// after 3 seconds and the next ones follow at 6-second steps.
Routine MWCStreetStartCarInBG::StartCars() {
    for (;;) {
        const Ref<MWCStreetCarInBackground> car =
            cars[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(cars.size())))];
        co_await Seconds(waitTime);
        if (car)
            car->MoveCar();
        co_await Seconds(waitTime);
    }
}

MW_COMPONENT(MWCStreetStartCarInBG, MWBehaviour, cars, waitTime, roomName, mainMenuName);

} // namespace Mirrowen::Locations
