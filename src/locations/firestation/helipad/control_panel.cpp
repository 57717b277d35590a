/*
 * Connects the panel's buttons to the helicopter's door, rotors, colour, lights and flight. SetUp
 * waits, adds the handlers and brings everything to a known start: door closed, both rotors off.
 * After that the handlers keep three flags, for the door and the two rotors, and those flags
 * decide which buttons can be tapped and whether a flight may begin. A flight shuts the buttons
 * that could disturb it, and its finished event opens them again and turns the rotors off.
 */
#include "locations/firestation/helipad/control_panel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/helipad/helicopter.hpp"
#include "locations/firestation/helipad/pad_pieces.hpp"

namespace Mirrowen::Locations {

// Looks the target up on first use and keeps it. While nothing is found the cache stays empty, so
// a later call tries again; callers must expect an empty result.
Ref<MWClickableObject> MWCFireStationHeliPadController::Button(const Core::RComponent& reference,
                                                               Ref<MWClickableObject>& cache) {
    if (!cache && reference.IsAssigned())
        cache = reference.GetTarget<MWClickableObject>();
    return cache;
}

Ref<MWClickableObject> MWCFireStationHeliPadController::clickDoor() {
    return Button(ClickDoor, door_);
}
Ref<MWClickableObject> MWCFireStationHeliPadController::clickTopBlades() {
    return Button(ClickTopBlades, top_);
}
Ref<MWClickableObject> MWCFireStationHeliPadController::clickBottomBlades() {
    return Button(ClickBottomBlades, bottom_);
}
Ref<MWClickableObject> MWCFireStationHeliPadController::clickChangeColor() {
    return Button(ClickChangeColor, colour_);
}
Ref<MWClickableObject> MWCFireStationHeliPadController::clickLightsController() {
    return Button(ClickLightsController, lights_);
}
Ref<MWClickableObject> MWCFireStationHeliPadController::clickFlyingButton() {
    return Button(ClickFlyingButton, fly_);
}
Ref<MWCFireStationLightsColor> MWCFireStationHeliPadController::lightsController() {
    if (!lightsController_ && LightsController.IsAssigned())
        lightsController_ = LightsController.GetTarget<MWCFireStationLightsColor>();
    return lightsController_;
}

// Colours the first sprite found below the button; a missing button or sprite is passed over, so
// callers need no check.
void MWCFireStationHeliPadController::Paint(const Ref<MWClickableObject>& button, Color colour) {
    if (button)
        if (Ref<Engine::SpriteRenderer> sprite = button->Owner().GetInChildren<Engine::SpriteRenderer>(true))
            sprite->SetColor(colour);
}

// Switches only the button's collider, so its picture and colour stay as they are.
void MWCFireStationHeliPadController::TapArea(const Ref<MWClickableObject>& button, bool on) {
    if (button)
        if (Ref<Engine::BoxCollider2D> box = button->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

int MWCFireStationHeliPadController::LastDoorFrame() const {
    return doorAnimation ? static_cast<int>(doorAnimation->objects.size()) - 1 : 0;
}

void MWCFireStationHeliPadController::WhenStarted() {
    if (rotorSound) {
        aud = BorrowSound(*this, rotorSound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    // The handlers are added inside this routine, so the panel does not react to its buttons until
    // the first wait is over.
    Engine::StartRoutine(*this, SetUp());
}

Routine MWCFireStationHeliPadController::SetUp() {
    co_await Seconds(0.6f);
    if (topBlades)
        topBlades->SetActive(false);
    if (topBladeAnimation)
        topBladeAnimation->SetEnabled(false);
    doorDeaf.Release();

    if (Ref<MWClickableObject> b = clickDoor())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickDoor_OnPointerDown>(this);
    if (Ref<MWClickableObject> b = clickTopBlades())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickTopBlades_OnPointerDown>(this);
    if (Ref<MWClickableObject> b = clickBottomBlades())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickBottomBlades_OnPointerDown>(this);
    if (Ref<MWClickableObject> b = clickChangeColor())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickChangeColor_OnPointerDown>(this);
    if (Ref<MWClickableObject> b = clickLightsController())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickLightsController_OnPointerDown>(this);
    if (Ref<MWClickableObject> b = clickFlyingButton())
        b->OnPointerDown.Add<&MWCFireStationHeliPadController::ClickFlyingButton_OnPointerDown>(this);
    if (clickHeliButton)
        clickHeliButton->OnFinished.Add<&MWCFireStationHeliPadController::ClickHeliButton_OnPointerDown>(this);

    Paint(clickLightsController(), lightsController() && lightsController()->isPlaying() ? pressedColor : defaultColor);
    for (const Ref<MWClickableObject>& b : {clickFlyingButton(), clickTopBlades(), clickBottomBlades()}) {
        Paint(b, defaultColor);
        TapArea(b, true);
    }
    Paint(clickDoor(), pressedColor);
    TapArea(clickDoor(), true);
    if (doorAnimation) {
        // ClickDoor_OnPointerDown accepts a closed door only at frame 0, so the index and
        // doorIsOpen have to be reset together.
        doorAnimation->index = 0;
        doorAnimation->ResetAnimation(true);
    }
    doorIsOpen = false;
    // The handlers flip their flag, so one that is set on entry ends up false and its rotor off.
    // With both set, the bottom one leaves the colour button shut because the top one still counts
    // as on; the top one then opens it.
    if (bottomBladesAreOn)
        ClickBottomBlades_OnPointerDown();
    if (topBladesAreOn)
        ClickTopBlades_OnPointerDown();
    ready = true;
}

void MWCFireStationHeliPadController::ClickDoor_OnPointerDown() {
    if (!doorAnimation)
        return;
    const Ref<MWClickableObject> door = clickDoor();
    if (doorIsOpen) {
        // A tap in the middle of the movement is ignored. With five frames an open door answers
        // only at index 4 and a closed one only at index 0.
        if (doorAnimation->index != LastDoorFrame())
            return;
        TapArea(clickFlyingButton(), true);
        Paint(door, pressedColor);
    } else {
        if (doorAnimation->index != 0)
            return;
        // An open door shuts the flying button; closing the door opens it again.
        TapArea(clickFlyingButton(), false);
        Paint(door, defaultColor);
    }
    if (door)
        if (Ref<Engine::Rigidbody2D> body = door->Get<Engine::Rigidbody2D>())
            doorDeaf = Hold(*body);
    doorAnimation->PlayTheAnimation();
    doorIsOpen = !doorIsOpen;
    doorWait.Restart(this, YWait());
}

Routine MWCFireStationHeliPadController::YWait() {
    co_await Seconds(0.3f);
    doorDeaf.Release();
}

// Flips the top rotor and everything that shows it. The looping rotor sound follows this rotor
// alone, and topBladeStop is visible just while the spinning blades are hidden.
void MWCFireStationHeliPadController::ClickTopBlades_OnPointerDown() {
    topBladesAreOn = !topBladesAreOn;
    if (topBladesAreOn) {
        if (aud)
            aud->Play();
        TapArea(clickChangeColor(), false);
        if (topBlades)
            topBlades->SetActive(true);
        if (topBladeAnimation) {
            topBladeAnimation->SetEnabled(true);
            topBladeAnimation->PlayTheAnimation();
        }
        if (topBladeStop)
            topBladeStop->SetEnabled(false);
        Paint(clickTopBlades(), pressedColor);
        return;
    }
    if (aud)
        aud->Stop();
    // The colour button opens only when the other rotor is off too; the bottom rotor's handler
    // makes the same check the other way round.
    if (!bottomBladesAreOn)
        TapArea(clickChangeColor(), true);
    if (topBlades)
        topBlades->SetActive(false);
    if (topBladeAnimation) {
        topBladeAnimation->SetEnabled(false);
        topBladeAnimation->StopAnimation(true);
    }
    if (topBladeStop)
        topBladeStop->SetEnabled(true);
    Paint(clickTopBlades(), defaultColor);
}

void MWCFireStationHeliPadController::ClickBottomBlades_OnPointerDown() {
    bottomBladesAreOn = !bottomBladesAreOn;
    if (bottomBladesAreOn) {
        TapArea(clickChangeColor(), false);
        if (bottomBladeAnimation)
            bottomBladeAnimation->StartRotating();
        Paint(clickBottomBlades(), pressedColor);
        return;
    }
    if (!topBladesAreOn)
        TapArea(clickChangeColor(), true);
    if (bottomBladeAnimation)
        bottomBladeAnimation->StopRotating();
    Paint(clickBottomBlades(), defaultColor);
}

void MWCFireStationHeliPadController::ClickChangeColor_OnPointerDown() {
    colourWait.Restart(this, HeliColor());
}

Routine MWCFireStationHeliPadController::HeliColor() {
    if (changeColorAnimation)
        changeColorAnimation->ChangeParts(1);
    // The new colour is already applied; the shut tap area keeps a second tap from changing it
    // again while the button looks pressed.
    TapArea(clickChangeColor(), false);
    Paint(clickChangeColor(), pressedColor);
    co_await Seconds(0.3f);
    Paint(clickChangeColor(), defaultColor);
    TapArea(clickChangeColor(), true);
}

void MWCFireStationHeliPadController::ClickLightsController_OnPointerDown() {
    lightsWait.Restart(this, DelayLights());
}

Routine MWCFireStationHeliPadController::DelayLights() {
    const Ref<MWCFireStationLightsColor> lights = lightsController();
    // isPlaying() is read before LightsController() is called, so the button takes the colour for
    // the state to come: defaultColor if the lights were playing, pressedColor if not.
    Paint(clickLightsController(), lights && lights->isPlaying() ? defaultColor : pressedColor);
    if (lights)
        lights->LightsController();
    TapArea(clickLightsController(), false);
    co_await Seconds(0.3f);
    TapArea(clickLightsController(), true);
}

void MWCFireStationHeliPadController::ClickFlyingButton_OnPointerDown() {
    // A flight needs both rotors on and the door closed; otherwise the tap has no effect.
    if (!topBladesAreOn || !bottomBladesAreOn || doorIsOpen)
        return;
    TapArea(clickDoor(), false);
    doorCheck.Cancel();
    doorCheck = After(*this, 0.4f, &MWCFireStationHeliPadController::CheckIfDoorsAreRlyClosed);
    // The lights button is not in this list and stays usable during the flight.
    for (const Ref<MWClickableObject>& b :
         {clickChangeColor(), clickFlyingButton(), clickTopBlades(), clickBottomBlades()})
        TapArea(b, false);
    if (clickHeliButton)
        clickHeliButton->StartFlying();
    Paint(clickFlyingButton(), pressedColor);
}

// Closing goes through the normal door handler, so its frame check applies here too and a door
// still moving is left as it is.
void MWCFireStationHeliPadController::CheckIfDoorsAreRlyClosed() {
    if (doorIsOpen)
        ClickDoor_OnPointerDown();
}

// Bound to OnFinished of clickHeliButton, not to a tap. The rotor handlers act as switches here,
// so each is called only if its flag is set; otherwise it would start the rotor.
void MWCFireStationHeliPadController::ClickHeliButton_OnPointerDown() {
    TapArea(clickFlyingButton(), true);
    Paint(clickFlyingButton(), upRisingColor);
    for (const Ref<MWClickableObject>& b : {clickDoor(), clickTopBlades(), clickBottomBlades()})
        TapArea(b, true);
    if (bottomBladesAreOn)
        ClickBottomBlades_OnPointerDown();
    if (topBladesAreOn)
        ClickTopBlades_OnPointerDown();
}

// The door and rotor flags are registered fields, yet SetUp brings all three to false whatever
// value they arrive with.
MW_COMPONENT(MWCFireStationHeliPadController, MWBehaviour, ClickDoor, ClickTopBlades, ClickBottomBlades,
             ClickChangeColor, ClickLightsController, ClickFlyingButton, LightsController, rotorSound,
             bottomBladeAnimation, bottomBladesAreOn, doorAnimation, doorIsOpen, topBlades, topBladeAnimation,
             topBladeStop, topBladesAreOn, changeColorAnimation, clickHeliButton, defaultColor, pressedColor,
             upRisingColor);

} // namespace Mirrowen::Locations
