// The cloth room's wardrobe wheel: a tap turns it by a third, one way round, to bring the next row of mannequins into
// reach. An open wardrobe door shuts before the turn and opens again after it. A save during a turn finds it done.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"
#include "locations/danceschool/wheel_turn.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolMannequinsWheel : public MWBehaviour {
public:
    Ref<MWClickableObject> wheelClick;
    Ref<Engine::SceneObject> wheel;
    std::vector<Ref<Engine::SceneObject>> scrollableLists; // the rows of mannequins
    Ref<Extensions::MWEClickObjectAnimation> lockerDoor;
    int index = 0; // the row in reach

    // Starts the turn to the next row.
    void DoThings();
    void RotateWheel(float angle);
    bool Turning() const { return turning.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDanceSchoolMannequinsWheel);
    void WheelClick_OnPointerDown() { DoThings(); }
    void ChangeOver();

    RoutineSlot turning;
    Held deaf;
    DanceSchool::WheelTurn turn;
};

} // namespace Mirrowen::Locations
