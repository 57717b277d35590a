// The elevator between the lobby and the party floor. Each floor has one, with sliding doors, a call button and an
// arrow over the doors; the two are twins. A tap on the button opens the doors; the child puts figures into the
// cabin; a second tap closes them and makes the trip: the camera goes to the twin's room, the cabin with whatever
// it holds goes over to the twin's floor, both arrows turn and the twin's doors open. A tap on the doors opens or
// closes them without a trip, and open doors close by themselves after a while.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCWeddingElevator : public MWBehaviour {
public:
    static constexpr float AutoClose = 5; // seconds open doors wait before they close by themselves

    Core::RGameObject elevatorColliders; // the cabin: its floors catch figures only while the doors are open
    Ref<MWClickableObject> door, button;
    Ref<Engine::Transform> leftDoor, rightDoor;
    Ref<Engine::Animator> arrow;
    std::string animStart, animEnd; // the arrow's states: up and down
    Vec2 doorMoveLimits;            // each leaf's offset: x closed, y open
    float doorMoveTime = 0.5f;
    Core::RoomInformations RoomTag;     // this floor's room
    float roomStartPos = 0.5f;          // where the camera stands in it on arrival
    Ref<Engine::SceneObject> parentObj; // where the cabin stands on this floor
    bool isUp = false;
    Ref<Engine::BoxCollider2D> dummyClick; // on while a trip arrives at this floor
    Ref<Engine::AudioClip> doorsOpened;
    Core::RComponent twin;
    bool isOpen = false;

    void OpenDoors();
    void CloseDoors();
    void StopCloseDoors();
    // The end of a door move: the doors are open when the move opened them.
    void ReenableBoxcolliders(bool opened);
    void SetRoomArrow();
    void AnimPlay();
    void OpenDoorsOnAnimFinish();
    void HoldDoor();
    bool Moving() const { return doorMove.IsRunning(); }
    Ref<MWCWeddingElevator> Twin() { return twin.GetTarget<MWCWeddingElevator>(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCWeddingElevator);
    void Button_OnPointerDown();
    void Door_OnPointerDown();
    void AutoCloseDoors() { CloseDoors(); }
    void EnableCabin(bool on);
    void PlaceLeaves(float offset);
    void MoveDoors(float to, bool opening);
    Routine MoveLeaves(float to, bool opening);

    Ref<MWAudioController> openedSound;
    std::vector<Held> doorHolds;
    Held buttonHold;
    RoutineSlot doorMove;
};

} // namespace Mirrowen::Locations
