// One floor's doors of the hotel's lift. A tap on the call button opens the doors and turns the button into the two
// floors' buttons; a floor's button closes the doors here, takes the camera to that floor and, a moment later, opens
// the lift there, with the cabin floor and whatever stands on it moved into its doorway. Doors left open close by
// themselves after a while, and a toy vehicle in the doorway is pushed out of their way first.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCHotelElevator : public MWBehaviour {
public:
    static constexpr float OpenTime = 5;    // seconds an opened lift stays open
    static constexpr float RideTime = 1.5f; // seconds from a floor's button to the doors opening there
    static constexpr float ResetTime = 2;   // seconds from a floor's button to this panel's call state
    static constexpr float ButtonOffset = 0.356f;

    std::vector<Ref<Engine::Collider2D>> colliders; // on while the doors are shut
    Core::RComponent colliders2;                    // on while the doors are open
    Core::RComponent relevator1, relevator2;        // the lifts the floors' buttons open
    Core::RComponent drivable;                      // the toy vehicle the doors must not shut on
    Core::RComponent rCollider;                     // the cabin floor; its parent is what rides
    Ref<Engine::AudioClip> openSound, closeSound;
    float minPosY = 0, maxPosY = 0; // the doorway, in world y
    Core::RoomInformations thisRoom;
    Ref<Engine::SceneObject> location; // where the cabin stands while it is here
    Ref<Engine::SceneObject> ElevatorDoor;
    Ref<MWClickableObject> button;
    Ref<Core::MWRoomNavigator> button1, button2;

    bool CanPress() const { return canPress; }
    bool isOnFloor() const;
    // Called by a linked lift: opens unless this one is closing.
    void HandleClick(Ref<MWBehaviour> sender);
    void HandleButtonDown1();
    void HandleButtonDown2();
    void Elevator1Opening();
    void Elevator2Opening();
    void ResetElevator();
    void PushDrivable();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelElevator);
    Routine WaitForCabin();
    void HandleCall(Ref<MWBehaviour> sender, Vec2 position);
    void HandlePointerDown();
    void ElevatorClose(bool first);
    void SetCollidersE(bool closed);
    void Doors(bool open);
    void ChangeButtons(bool start);
    Routine ToDestinations();
    Routine ToCall();
    Ref<Engine::Collider2D> Collider2() const;

    Ref<Engine::EdgeCollider2D> elevatorCollider;
    Ref<Engine::Transform> rColliderParent;
    bool canPress = false;
    RoutineSlot starting, panel;
    TimedCall reset, follow;
};

} // namespace Mirrowen::Locations
