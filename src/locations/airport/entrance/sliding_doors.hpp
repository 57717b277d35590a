// The entrance's automatic sliding doors with their red and green signals. They open when a carried thing comes
// into the area in front of them and stay open until the last one has left; then, after a pause and a flashing
// warning, they slide shut. A tap on either leaf opens them too, and they close by themselves two seconds later.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportDoorOpener : public MWBehaviour {
public:
    Ref<MWSocket> Socket; // the area in front of the doors; only its region events are heard
    Ref<Engine::SceneObject> greenLights, redLights;
    Ref<Engine::SceneObject> leftDoor, rightDoor;
    Ref<MWClickableObject> clickableR, clickableL;
    Ref<Engine::AudioClip> openSound, closeSound;
    float myOpenedXPos = 1; // how far each leaf slides open

    int characterCount = 0; // carried things in the area
    bool opened = false;    // open or opening

protected:
    void WhenStarted() override;

private:
    void OpenAutomaticlyTheDoors();
    void CloseAutomaticallyTheDoors();
    void ClickedTheAirportDoor();
    void ShowGreen(bool green);
    void SlideTo(float left, float right);
    Routine OpenDoors(bool openedManually);
    Routine CloseDoors();
    Routine StartFlashingClose();

    float leftOrigin = 0, rightOrigin = 0;
    Held leftHeld, rightHeld; // the leaves' colliders, off while the doors stand open
};

} // namespace Mirrowen::Locations
