#include "locations/airport/waiting_room/little_clock.hpp"

#include "engine/math/random.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCAirportMiniClock::WhenStarted() {
    RotateClock();
    ticking = Every(*this, Interval, [this] { RotateClock(); });
}

// A draw r from 0 to 1 turns the hand r of a whole turn clockwise, in r seconds.
void MWCAirportMiniClock::RotateClock() {
    const float r = Engine::GameRandom().Value();
    Engine::Tween::TurnBy(*this, {0, 0, -r}, r).Local().Ease(Engine::Ease::InOutSine);
}

MW_REGISTER(MWCAirportMiniClock, MWBehaviour) {
    type.Operation<&MWCAirportMiniClock::RotateClock>("RotateClock");
}

} // namespace Mirrowen::Locations
