// The teleporter: a doll standing in its pod is sent, in a shower of sparkles, to the room whose picture its screen
// shows, and the camera goes along. The arrows choose the room, also while the sparkles run; a press of the button
// while they run calls the trip off, and the doll can be taken out of the pod again.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCTeleporter : public MWBehaviour {
public:
    Ref<MWSocket> spacePodInteriorSock; // the pod's place, where the traveller stands
    // Its children are the destinations, in order: each shows its picture on the screen and holds, somewhere below,
    // the place the traveller arrives at and the arrow to the destination's room.
    Ref<Engine::Transform> sprites;
    Ref<MWClickableObject> teleporterClick, left, right;
    float animSpeed = 0.1f;              // seconds each sparkle frame stands
    Core::RGameObject RanimationSprites; // its children are the sparkle frames
    Ref<Engine::AudioClip> teleportSound;
    bool autoStart = false;          // a doll put into the pod sets off by herself
    int curr = 0;                    // the destination chosen
    bool animationIsPlaying = false; // a trip is under way

    void Previous();
    void Next();
    // Sets off with the traveller in the pod, or calls off the trip under way; nothing with an empty pod.
    void Teleport();

protected:
    void WhenStarted() override;
    // A trip under way ends at once, without the camera: no save holds a traveller half-way.
    void WhenSaving() override;

private:
    Routine StartUp();
    Routine Travel();
    void CharacterReceived(Ref<MWDraggableObject> object);
    void HideFrames();
    void ShowFrame(int index, bool shown);
    void ShowDestination(bool shown);
    // Puts the traveller into the chosen destination's place. Refused there, it falls in the pod's room; either way
    // it can be picked up again.
    void Arrive();
    void GoToDestinationRoom();
    Ref<Engine::Transform> Destination() const;
    int Destinations() const;

    Ref<Engine::Transform> animationSprites;
    Ref<MWAudioController> ac;
    RoutineSlot travel;
    Held traveller; // the traveller's sensing collider, off for the trip
};

} // namespace Mirrowen::Locations
