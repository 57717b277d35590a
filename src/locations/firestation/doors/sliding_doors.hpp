// Doors that slide sideways at a tap: the garage's set of three pairs of leaves, which part and close together, and
// the ambulance's side door, which opens the way to the seat behind it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationSlideDoorGarage : public MWInteractive {
public:
    Ref<Engine::SceneObject> leftDoor, rightDoor, leftDoor2, rightDoor2, leftDoor3, rightDoor3;
    Ref<Engine::AudioClip> sound;
    bool doorisopened = false;
    float delay = 1;    // seconds a slide takes
    float distance = 1; // how far each leaf goes

    bool IsSliding() const { return slide.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    // A slide under way ends where it was going before a save.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationSlideDoorGarage);
    Routine SlidingEffect();

    Ref<Core::MWAudioController> ac;
    Vec3 targets[6]{};
    RoutineSlot slide;
};

class MWCFireStationAmbulanceSlideDoor : public MWInteractive {
public:
    Ref<Engine::SceneObject> ambulanceDoor;
    float distance = 1;
    bool isLeft = false;                  // slid open
    Ref<MWSocket> ambulanceSocket;        // behind the door: it takes things only while the door is open
    Ref<Engine::AudioClip> sound, sound2; // opening, closing

    bool IsMoving() const { return move.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationAmbulanceSlideDoor);
    Routine MoveLeft();
    void SetSeat(bool open);

    Ref<Core::MWAudioController> openSound, closeSound;
    Vec3 target{};
    Held shut;
    RoutineSlot move;
};

} // namespace Mirrowen::Locations
