// The scooter on the pavement. With a doll on its seat a tap lights its lamp and, after a start-up sound, it rides
// off to the left, comes back in from the right and stops where it stood, its motor still running; the next tap or
// taking the rider off stops it. Changing rooms puts it back in its place.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetScooter : public MWBehaviour {
public:
    Ref<MWSocket> socket; // the seat
    Ref<Engine::SpriteRenderer> headLight;
    std::vector<Ref<Engine::SceneObject>> wheels;
    float leftPos = 0;  // world x where the ride to the left ends
    float rightPos = 0; // world x where it comes back in
    float speed = 4;    // units a second; also the wheels' turning time
    float rotateByAmount = 3;
    Ref<Engine::AudioClip> startSound, movindSound;

    bool hasDriver = false;
    bool isMoving = false;

    void StopMoving();
    void Teleport();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetScooter);
    void Received();
    void Removed();
    void Clicked();
    void RoomChange();
    void Light(bool on);
    void TurnWheels(Engine::Ease ease);
    Routine StartMoving();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> acMove;
    Vec3 startPos;
    RoutineSlot ride;
};

} // namespace Mirrowen::Locations
