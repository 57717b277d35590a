#include "locations/danceschool/cloth_room/mannequin_wheel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/wheel_turn.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolMannequinsWheel, MWBehaviour, wheelClick, wheel, scrollableLists, lockerDoor, index);

void MWCDanceSchoolMannequinsWheel::WhenStarted() {
    if (wheelClick)
        wheelClick->OnPointerDown.Add<&MWCDanceSchoolMannequinsWheel::WheelClick_OnPointerDown>(this);
}

void MWCDanceSchoolMannequinsWheel::RotateWheel(float angle) {
    TurnWheel(wheel, angle);
}

void MWCDanceSchoolMannequinsWheel::ChangeOver() {
    if (turn.next < 0)
        return;
    const int count = static_cast<int>(scrollableLists.size());
    if (index >= 0 && index < count)
        Reach(scrollableLists[index], false);
    index = turn.next;
    if (index < count)
        Reach(scrollableLists[index], true);
    turn.next = -1;
}

// The wheel stands still while the door shuts, so the turn is known from the start.
void MWCDanceSchoolMannequinsWheel::DoThings() {
    deaf = HoldTap(wheelClick);
    const int last = static_cast<int>(scrollableLists.size()) - 1;
    const float now = wheel ? LocalZAngle(*wheel) : 0.f;
    turn.next = index >= last ? 0 : index + 1;
    turn.targetAngle = index >= last ? 0.f : now - 120;
    turning.Restart(this, TurnWardrobe(
                              turn, wheel, lockerDoor, [this] { ChangeOver(); }, [this] { deaf.Release(); }));
}

// This wheel restores nothing after a load, so what the save holds is what the child sees next.
void MWCDanceSchoolMannequinsWheel::WhenSaving() {
    FinishWardrobeTurn(
        turn, turning, wheel, lockerDoor, [this] { ChangeOver(); }, [this] { deaf.Release(); });
}

} // namespace Mirrowen::Locations
