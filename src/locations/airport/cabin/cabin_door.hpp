// The cabin's main door. A tap turns its lever and slides the door aside; a second tap slides it back and turns the
// lever back. Opened while the aeroplane flies, the wind streams in with its sound. At every take-off and landing
// the flight shuts an open door and keeps it deaf while the aeroplane moves.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportStartAllParticles;

class MWCAirplaneDoor : public MWBehaviour {
public:
    float movePos = 0; // the open door's world x
    float time = 1;    // seconds of each slide
    Ref<MWCAirportStartAllParticles> particles;
    std::vector<Ref<Engine::SceneObject>> thingsToDeactivateWhileOpen, thingsToActivateWhileOpen;
    Ref<Engine::AudioClip> rotateLever, openCloseDoor, openedInAirSound;
    float volume = 1; // of the wind's loop
    bool opened = false;

    // Shuts an open door and keeps the door deaf for that long.
    void BlockDoor(float seconds);
    void ClickedDoor();
    void DoStuffOpened();
    void DoStuffClosed();
    void ReactivateCollider();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirplaneDoor);
    Routine Block(float seconds);
    void ShowOpen(bool open);
    static bool Flying();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> doorColl;
    Ref<Engine::SceneObject> lever; // the door's first child
    Ref<MWAudioController> ac;      // the wind's loop
    float moveBackPos = 0;          // the shut door's world x
    Held deaf, blocked;
    RoutineSlot block;
};

} // namespace Mirrowen::Locations
