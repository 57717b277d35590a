// The spring ride: a rider sat on a seat sets it rocking back and forth on its spring, with a start sound and a
// loop; when the last rider leaves it swings out to upright and settles. Riders parked on the shelf pause it.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolSpringVehichle : public MWBehaviour {
public:
    static constexpr float maxTilt = 11, bob = 0.07f, settleTime = 0.5f;

    Core::RGameObject rBody, rSpring;
    Ref<Engine::SceneObject> sockets;
    std::vector<Ref<MWSocket>> seatSockets;
    Ref<Engine::AudioClip> startSound, loopSound;
    Vec3 oRot;
    float yPos = 0, yScale = 1;
    float step = 0; // phase of the tilt, radians
    Ref<MWAudioController> ac;
    int nrOfHiddenCharacters = 0;
    int occupiedSeats = 0;

    bool Rocking() const { return rocking.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCPreschoolSpringVehichle);
    void HandleRecieveSocket(Ref<MWDraggableObject> draggable);
    void HandleRemoveSocket(Ref<MWDraggableObject> draggable);
    void HandleOnInvisible();
    void HandleOnVisible();
    int Riders() const;
    void StopEverything();
    void StartRocking();
    void Tilt(float degrees);
    void Heights(float y);
    Routine RockVehicle();
    Routine MoveSpring();
    Routine StopRocking();
    Routine ResetSpring();

    Ref<Engine::SceneObject> body, spring;
    RoutineSlot rocking, springing;
};

} // namespace Mirrowen::Locations
