// The oxygen mask panel above a seat. A tap on its hatch slides the hatch aside; the holder drops and the mask falls
// out on its tube, ready to be put on a passenger. When the mask is stowed again it lands in the panel's socket, the
// holder rises and the hatch closes, ready for the next tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportHose;
class MWCAirportOxygenMask;

class MWCAirportOxygenMaskDoor : public MWInteractive {
public:
    float doorRightPos = 0;
    float doorLeftPos = -0.635f;
    Ref<MWCAirportOxygenMask> maskStuff;

    void CloseDoor();
    Routine OpenDoor();
    Routine ICloseDoor();
    // Stands open and deaf at once, as after an opening (a mask restored out of its panel).
    void ShowOpen();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine Slide(float fromX, float toX, float fromScale, float toScale);
    RoutineSlot moving;
    Held shut;
};

class MWCAirportOxygenMask : public MWResponse {
public:
    static constexpr float hangBelow = 0.7f; // how far below its socket a dropped mask hangs
    static constexpr int hangingOrder = 300; // in front of the passengers
    Ref<Engine::SceneObject> o2Set;
    float o2SetTopPos = 0.97f;
    float o2SetBotPos = 0.254f;
    Ref<MWCAirportOxygenMaskDoor> door;
    Ref<MWCAirportHose> hose;

    void ReleaseMask();
    // Lets the socket take the mask back: called as the mask glides home.
    void OpenForStowing();
    Routine DoMaskStuff();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;

private:
    Routine RecoverMask();
    Routine MoveHolder(float fromY, float toY);
    Ref<Engine::SortingGroup> TubeGroup() const;
    void SetHolder(float y);

    RoutineSlot moving;
    bool dropped = false; // the holder is down or coming down
};

} // namespace Mirrowen::Locations
