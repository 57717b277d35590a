/*
 * Turns the two hands to angles worked out from the current time and books its own next reading.
 * WhenStarted makes the first one through a call with no delay, and SetClock books another each
 * time it runs, so the chain keeps itself going.
 */
#include "locations/grandparents/hallway/wall_clock.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsRealTimeClock::WhenStarted() {
    reading = After(*this, 0, &MWCGrandparentsRealTimeClock::SetClock);
}

// Both remainders keep the sign of what is divided: a start angle that outweighs the time turns the hand back.
int MWCGrandparentsRealTimeClock::HourAngle(int hour, int startRot) {
    // At 15 hours 900 % 720 leaves 180, halved to 90 degrees, the same as at 3. Halving a multiple
    // of 60 gives a whole number, so the cast drops nothing.
    return static_cast<int>(static_cast<float>((hour * 60) % 720) * 0.5f + static_cast<float>(startRot)) % 360;
}

int MWCGrandparentsRealTimeClock::MinuteAngle(int minute, int startRot) {
    return (startRot + minute * 6) % 360;
}

void MWCGrandparentsRealTimeClock::SetClock() {
    time = Engine::DateTime::Now();
    // The angles are clockwise while a positive z turn goes the other way, hence the minus.
    if (hourArm)
        hourArm->GetTransform().SetLocalEulerAngles({0, 0, -static_cast<float>(HourAngle(time.Hour(), startRot1))});
    if (minArm)
        minArm->GetTransform().SetLocalEulerAngles({0, 0, -static_cast<float>(MinuteAngle(time.Minute(), startRot2))});
    reading = After(*this, ReadEvery, &MWCGrandparentsRealTimeClock::SetClock);
}

MW_COMPONENT(MWCGrandparentsRealTimeClock, MWBehaviour, hourArm, minArm, startRot1, startRot2);

} // namespace Mirrowen::Locations
