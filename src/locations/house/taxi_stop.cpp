/*
 * Toggles a taxi between called and sent off, and turns a departure into a change to the map. A
 * release of the call button reaches CallTaxi, which flips carcalled, and that one flag picks the
 * sound, the light and the direction of the drive. The drive, the blinking and the wait for the
 * map run as separate routines, so none holds up the others. The button stays off from the tap
 * until YMoveCar ends, which keeps a second tap from flipping the flag in mid-drive.
 */
#include "locations/house/taxi_stop.hpp"

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/runtime/game_services.hpp"
#include "core/scenes/build_scenes.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/shared/called_car.hpp"

namespace Mirrowen::Locations {

// --- The car.

std::string MWCHomeTaxiCar::WheelTag() const {
    // The id in the tag gives each car's wheel routine a name of its own, so StopCar can stop that
    // routine by name.
    return "hotelcar" + std::to_string(Id());
}

void MWCHomeTaxiCar::StartCar() {
    // Must be true before the wheel routine starts, because YRunwheel tests it first and would end
    // at once.
    isRunning = true;
    if (smokePart && smokePart->ParticleSystem())
        smokePart->ParticleSystem()->rateOverTime = 80;
    if (!wheels.empty())
        Engine::StartRoutine(*this, YRunwheel(), WheelTag());
}

void MWCHomeTaxiCar::StopCar() {
    isRunning = false;
    if (!wheels.empty())
        Engine::StopRoutine(*this, WheelTag());
}

void MWCHomeTaxiCar::ResetParticle() {
    // Brings the smoke back from the 80 that StartCar sets to 30.
    if (smokePart && smokePart->ParticleSystem())
        smokePart->ParticleSystem()->rateOverTime = 30;
}

void MWCHomeTaxiCar::CloseDoor() {
    // Index 0 counts as shut already, so the animation is not played again on a closed door.
    if (door && door->index != 0)
        door->PlayAnimation(false);
}

Engine::Routine MWCHomeTaxiCar::YRunwheel() {
    while (isRunning && !wheels.empty()) {
        for (auto& wheel : wheels) {
            if (!wheel)
                continue;
            Engine::Transform& t = wheel->GetTransform();
            Engine::Vec3 e = t.LocalEulerAngles();
            e.z += 30;
            t.SetLocalEulerAngles(e);
            // The wait is inside the wheel loop, so one wheel turns per frame: with two wheels,
            // each gains 30 degrees every second frame.
            co_await Engine::NextFrame();
        }
    }
}

// --- The stop.

void MWCHomeTaxiCall::WhenStarted() {
    if (button)
        button->OnPointerUp.Add<&MWCHomeTaxiCall::HandleClick>(this);
    SetButton(true);
    // carcalled is a registered field and may already be true here. The car then stands at the
    // stop under a steady light, with no drive.
    if (carcalled) {
        if (lightSprite)
            lightSprite->SetSprite(sprite1);
        PutCar(stopoffset);
    } else {
        Engine::StartRoutine(*this, YSwitchLights());
        PutCar(startoffset);
    }
}

void MWCHomeTaxiCall::SetButton(bool on) {
    if (button)
        button->SetCollider(on);
}

void MWCHomeTaxiCall::PlayAt(const Ref<Engine::AudioClip>& clip) {
    // The sound is placed at the car, so a stop without a car stays silent.
    if (car)
        Core::PlayOnce(*this, clip, {.at = car.Get()});
}

void MWCHomeTaxiCall::PutCar(float offset) {
    // Only x changes. With the stop at x 5, an offset of -12 puts the car at x -7.
    if (car)
        car->SetWorldPositionX(WorldPositionX() + offset);
}

void MWCHomeTaxiCall::HandleClick(Ref<MWBehaviour>, Vec2) {
    CallTaxi(false);
}

void MWCHomeTaxiCall::CallTaxi(bool onlyCall) {
    // Without onlyCall a call is a toggle; with it, a taxi that has been called is left alone and
    // not sent away.
    if (carcalled && onlyCall)
        return;
    carcalled = !carcalled;
    if (carcalled) {
        switchlights = false;
        PlayAt(arriveSound);
    } else {
        PlayAt(departSound);
        if (car && car->door)
            car->CloseDoor();
        // Set before the blink routine starts, since that routine is handed this flag.
        switchlights = true;
        Engine::StartRoutine(*this, YSwitchLights());
        // Counts from the tap, not from the end of the drive: with the default mapDelay the map is
        // due 1 second later, wherever the car is by then.
        Engine::StartRoutine(*this, OpenMap(mapDelay));
    }
    SetButton(false);
    // Runs on arrivals and departures alike, but only an empty first seat takes the driver, so
    // whoever already sits there is not displaced.
    if (car && !car->frontSeat.empty() && car->frontSeat[0] && car->frontSeat[0]->Count() == 0 && rbellboy)
        if (auto driver = rbellboy->Get<Core::MWDraggableObject>())
            car->frontSeat[0]->Receive(*driver);
    Engine::StartRoutine(*this, YMoveCar(carcalled));
}

Engine::Routine MWCHomeTaxiCall::YSwitchLights() {
    return BlinkWhile(switchlights, lightSprite, sprite1, sprite2, delay);
}

Engine::Routine MWCHomeTaxiCall::YMoveCar(bool arriving) {
    co_await DriveCalledCar(car, arriving, {WorldPositionX(), startoffset, stopoffset, startoffset2, speed});
    if (arriving) {
        if (lightSprite)
            lightSprite->SetSprite(sprite1);
    } else {
        // The departure ended on the far side; moving the car back to startoffset lets the next
        // arrival come in from the usual side.
        PutCar(startoffset);
        Engine::StartRoutine(*this, YSwitchLights());
    }
    // Taps count again only now, with the car at rest.
    SetButton(true);
}

Engine::Routine MWCHomeTaxiCall::OpenMap(float seconds) {
    co_await Engine::Seconds(seconds);
    // A location whose travel map is one of its rooms goes there.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (cameras->GoToRoom(mapRoom, 0.5f, 0))
            co_return;
    // Nothing saves on a change of scene: what was played since the last pause is saved here first.
    if (Core::GameServices::sharing)
        Core::GameServices::sharing->SaveWhilePlaying();
    const std::string map = Core::BuildScenes::At(mapScene);
    // An empty path or an unset reloadScene leaves the player in this location with a warning in
    // the log.
    if (map.empty() || !Core::GameServices::reloadScene) {
        Engine::LogWarning("The map is not part of this build");
        co_return;
    }
    Core::GameServices::reloadScene(map);
}

// --- The two-state button.

void MWCHomeTaxiButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    CallTaxi();
}

void MWCHomeTaxiButton::CallTaxi() {
    // Flips only the picture; despite its name this method moves no taxi. A missing renderer still
    // lets isOn change.
    isOn = !isOn;
    if (button)
        button->SetSprite(isOn ? onButton : offButton);
}

MW_COMPONENT(MWCHomeTaxiCar, MWBehaviour, frontSeat, backSeat, door, wheels, smokePart, isRunning);
MW_COMPONENT(MWCHomeTaxiCall, MWBehaviour, lightSprite, arriveSound, departSound, sprite1, sprite2, delay, button,
             startoffset, stopoffset, startoffset2, speed, car, rbellboy, mapDelay, carcalled, switchlights);
MW_COMPONENT(MWCHomeTaxiButton, Core::MWInteractive, button, onButton, offButton, isOn);

} // namespace Mirrowen::Locations
