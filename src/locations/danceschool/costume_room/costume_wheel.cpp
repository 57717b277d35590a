/*
 * Turns the wardrobe wheel between cabinets. DoThings works out the next index and the target
 * angle, stores both in turn and hands them to the shared turning routine, which gets ChangeOver
 * and ReleaseButtons as callbacks. A save finishes the turn with the same two callbacks, and a
 * load sets cabinets and wheel straight from index.
 */
#include "locations/danceschool/costume_room/costume_wheel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolClosetChanger, MWBehaviour) {
    using M = MWCDanceSchoolClosetChanger;
    type.Operation<&M::WaitedToLoadThings>("WaitedToLoadThings");
    MW_FIELDS(M, leftArrow, rightArrow, wheelClick, cabinets, sockets, wheel, lockerDoor, index);
}

namespace {
// The wheel's angle with cabinet i in reach, for the three places the wheel has.
bool AngleOf(int i, float& angle) {
    // Each step to the right takes off 120 degrees, so cabinet 2 belongs at -240, which is the
    // same place as 120.
    static constexpr float Angles[] = {0, -120, 120};
    if (i < 0 || i > 2)
        return false;
    angle = Angles[i];
    return true;
}
} // namespace

void MWCDanceSchoolClosetChanger::WhenStarted() {
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCDanceSchoolClosetChanger::LeftArrow_OnPointerDown>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCDanceSchoolClosetChanger::RightArrow_OnPointerDown>(this);
    if (wheelClick)
        wheelClick->OnPointerDown.Add<&MWCDanceSchoolClosetChanger::RightArrow_OnPointerDown>(this);
    HandleAfterLoad();
}

void MWCDanceSchoolClosetChanger::Cabinet(int i, bool inReach) {
    // The two lists are checked apart, so a cabinet without a socket in the list still changes
    // over.
    if (i >= 0 && i < static_cast<int>(cabinets.size()))
        Reach(cabinets[i], inReach);
    if (i >= 0 && i < static_cast<int>(sockets.size()))
        Reach(sockets[i], inReach);
}

void MWCDanceSchoolClosetChanger::DoThings(bool isLeft) {
    // All three controls stay held until ReleaseButtons, so a second tap can't change turn while
    // the wheel is under way.
    deafLeft = HoldTap(leftArrow);
    deafRight = HoldTap(rightArrow);
    deafWheel = HoldTap(wheelClick);
    const int last = static_cast<int>(cabinets.size()) - 1;
    const float now = wheel ? LocalZAngle(*wheel) : 0.f;
    if (isLeft) {
        // Going left from cabinet 0 wraps to the last one at a fixed 120; otherwise the target is
        // a third on from the present angle, so cabinet 1 at -120 leads to cabinet 0 at 0.
        turn.next = index == 0 ? last : index - 1;
        turn.targetAngle = index == 0 ? 120.f : now + 120;
    } else {
        turn.next = index >= last ? 0 : index + 1;
        turn.targetAngle = index >= last ? 0.f : now - 120;
    }
    turning.Restart(this, TurnWardrobe(
                              turn, wheel, lockerDoor, [this] { ChangeOver(); }, [this] { ReleaseButtons(); }));
}

void MWCDanceSchoolClosetChanger::ChangeOver() {
    // A next of -1 means the change is already made, so a repeated call does nothing.
    if (turn.next < 0)
        return;
    // The old cabinet goes out before the new one comes in. With a single cabinet both are index
    // 0, and this order leaves it in reach.
    Cabinet(index, false);
    index = turn.next;
    Cabinet(index, true);
    turn.next = -1;
}

void MWCDanceSchoolClosetChanger::ReleaseButtons() {
    deafLeft.Release();
    deafRight.Release();
    deafWheel.Release();
}

void MWCDanceSchoolClosetChanger::WhenSaving() {
    FinishWardrobeTurn(
        turn, turning, wheel, lockerDoor, [this] { ChangeOver(); }, [this] { ReleaseButtons(); });
}

void MWCDanceSchoolClosetChanger::HandleAfterLoad() {
    // Both the start and a load come here; cancelling the earlier call leaves one pending, a
    // second after the latest.
    loading.Cancel();
    loading = After(*this, 1, &MWCDanceSchoolClosetChanger::WaitedToLoadThings);
}

void MWCDanceSchoolClosetChanger::WaitedToLoadThings() {
    for (int i = 0; i < static_cast<int>(cabinets.size()); ++i) {
        Cabinet(i, i == index);
        float angle = 0;
        // The wheel is set only for an index that has both a cabinet and one of the three known
        // angles; otherwise it keeps its angle.
        if (i == index && wheel && AngleOf(i, angle))
            SetLocalZAngle(*wheel, angle);
    }
}

} // namespace Mirrowen::Locations
