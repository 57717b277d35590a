// The costume room's wardrobe wheel: its arrows (and a tap on the wheel itself, like the right arrow) turn it by a
// third to bring the next cabinet and its socket into reach. An open wardrobe door shuts before the turn and opens
// again after it. The cabinet in reach is kept, and brought back a second after every load. A save during a turn
// finds it done.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"
#include "locations/danceschool/wheel_turn.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolClosetChanger : public MWBehaviour {
public:
    Ref<MWClickableObject> leftArrow, rightArrow, wheelClick;
    std::vector<Ref<Engine::SceneObject>> cabinets;
    std::vector<Ref<Engine::SceneObject>> sockets; // each cabinet's socket, in the same order
    Ref<Engine::SceneObject> wheel;
    Ref<Extensions::MWEClickObjectAnimation> lockerDoor;
    int index = 0; // the cabinet in reach

    // Starts the turn to the cabinet on the left or on the right.
    void DoThings(bool isLeft);
    void RotateWheel(float angle) { DanceSchool::TurnWheel(wheel, angle); }
    void HandleAfterLoad();
    void WaitedToLoadThings();
    bool Turning() const { return turning.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDanceSchoolClosetChanger);
    void LeftArrow_OnPointerDown() { DoThings(true); }
    void RightArrow_OnPointerDown() { DoThings(false); }
    void Cabinet(int i, bool inReach);
    void ChangeOver();
    void ReleaseButtons();

    RoutineSlot turning;
    TimedCall loading;
    Held deafLeft, deafRight, deafWheel;
    DanceSchool::WheelTurn turn;
};

} // namespace Mirrowen::Locations
