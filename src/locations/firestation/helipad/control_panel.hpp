// The helipad's control panel: six big buttons for the helicopter's door, its main and tail rotors, its paint, the
// pad's lights and take-off. It keeps the order of play: the paint changes only while both rotors stand still, the
// helicopter takes off only with both rotors turning and its door shut, and during the flight only the lights answer.
// On landing both rotors stop and the buttons wake again.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationBottomBlade;
class MWCFireStationHelicopterColor;
class MWCFireStationHelicopterMovement;
class MWCFireStationLightsColor;

class MWCFireStationHeliPadController : public MWBehaviour {
public:
    Core::RComponent ClickDoor, ClickTopBlades, ClickBottomBlades, ClickChangeColor, ClickLightsController,
        ClickFlyingButton, LightsController;
    Ref<Engine::AudioClip> rotorSound;
    Ref<MWCFireStationBottomBlade> bottomBladeAnimation;
    bool bottomBladesAreOn = false;
    Ref<Extensions::MWEObjectAnimation> doorAnimation;
    bool doorIsOpen = false;
    Ref<Engine::SceneObject> topBlades;
    Ref<Extensions::MWEObjectAnimation> topBladeAnimation;
    Ref<Engine::SpriteRenderer> topBladeStop;
    bool topBladesAreOn = false;
    Ref<MWCFireStationHelicopterColor> changeColorAnimation;
    Ref<MWCFireStationHelicopterMovement> clickHeliButton;
    Color defaultColor = Color::White();
    Color pressedColor{1, 0.8f, 0.4f, 1};
    Color upRisingColor{0.6f, 0.84f, 0.68f, 1};

    Ref<MWClickableObject> clickDoor();
    Ref<MWClickableObject> clickTopBlades();
    Ref<MWClickableObject> clickBottomBlades();
    Ref<MWClickableObject> clickChangeColor();
    Ref<MWClickableObject> clickLightsController();
    Ref<MWClickableObject> clickFlyingButton();
    Ref<MWCFireStationLightsColor> lightsController();

    void ClickDoor_OnPointerDown();
    void ClickTopBlades_OnPointerDown();
    void ClickBottomBlades_OnPointerDown();
    void ClickChangeColor_OnPointerDown();
    void ClickLightsController_OnPointerDown();
    void ClickFlyingButton_OnPointerDown();
    void ClickHeliButton_OnPointerDown();
    void CheckIfDoorsAreRlyClosed();
    bool Ready() const { return ready; }

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    Routine YWait();
    Routine HeliColor();
    Routine DelayLights();
    static void Paint(const Ref<MWClickableObject>& button, Color colour);
    static void TapArea(const Ref<MWClickableObject>& button, bool on);
    static Ref<MWClickableObject> Button(const Core::RComponent& reference, Ref<MWClickableObject>& cache);
    int LastDoorFrame() const;

    Ref<MWClickableObject> door_, top_, bottom_, colour_, lights_, fly_;
    Ref<MWCFireStationLightsColor> lightsController_;
    Ref<MWAudioController> aud;
    Held doorDeaf;
    bool ready = false;
    RoutineSlot doorWait, colourWait, lightsWait;
    TimedCall doorCheck;
};

} // namespace Mirrowen::Locations
