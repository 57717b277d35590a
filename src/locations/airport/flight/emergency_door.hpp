// The cockpit's emergency door. A tap turns its handle two whole turns and slides the door open; another slides it
// shut and turns the handle back. Opened while the aeroplane flies it lets the wind in: the wind streams through
// and its sound fades in, and fades out as the door closes. When the aeroplane takes off or lands an open door
// shuts, and the door answers no tap until the manoeuvre is over.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportSpeedLever;

// A group of particle effects played and stopped together: the wind through an open door.
class MWCAirportStartAllParticles : public MWBehaviour {
public:
    void PlayAllParticles();
    void StopAllParticles();

protected:
    void WhenStarted() override;

private:
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> insts;
};

class MWCAirportEmergencyDoor : public MWBehaviour {
public:
    float movePos = 0; // the open door's x in its parent's space
    float time = 1;    // seconds of the slide, and of the wind's fade
    Ref<MWCAirportStartAllParticles> particles;
    Ref<MWCAirportSpeedLever> rSpeedLever;
    std::vector<Ref<Engine::SceneObject>> thingsToDeactivateWhileOpen, thingsToActivateWhileOpen;
    Ref<Engine::AudioClip> rotateLever, openCloseDoor, openedInAirSound;
    float volume = 1; // the wind's volume before its first fade
    bool opened = false;

    // Shuts an open door and keeps the door deaf for that long.
    Routine BlockDoorC(float seconds);
    void BlockDoor(float seconds);
    void ReactivateCollider();

protected:
    void WhenStarted() override;
    // The door is saved shut, as every start finds it: an open door would be taken for a shut one.
    void WhenSaving() override;
    void WhenSaved() override;

private:
    MW_REFLECTED(MWCAirportEmergencyDoor);
    void ClickedDoor();
    void DoStuffOpened();
    void DoStuffClosed();
    void ShowOpen(bool open);
    Routine FadeSound(bool open);
    bool Flying() const;

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> doorColl;
    Ref<Engine::SceneObject> lever; // the handle, the door's first child
    Ref<MWAudioController> ac;      // the wind
    float moveBackPos = 0;          // the shut door's x, taken at start
    Vec3 beforeSave{}, scaleBeforeSave{1, 1, 1};
    Vec3 wheelBeforeSave{};
    Held deaf, blocked;
    RoutineSlot fade, block;
};

} // namespace Mirrowen::Locations
