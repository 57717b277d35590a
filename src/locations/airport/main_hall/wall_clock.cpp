/*
 * Tapping the clock draws two random turns and tweens the hands by them over one second. The start
 * goes through the same path by simulating a tap. The two draws are independent, so the hour hand
 * need not agree with the minute hand.
 */
#include "locations/airport/main_hall/wall_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCAirportClocks::WhenStarted() {
    Engine::Transform& t = GetTransform();
    // With fewer than two children both hands stay unset, and a tap then just draws new numbers.
    if (t.ChildCount() >= 2) {
        hourHand = Ref<Engine::Transform>(t.Child(0));
        minuteHand = Ref<Engine::Transform>(t.Child(1));
    }
    clickable->OnPointerDown.Add<&MWCAirportClocks::TappedOnClock>(this);
    // Has to come last: the tap needs the handler hooked up and the hands found.
    clickable->SimulatePointerDown({0, 0}); // a random time from the start
}

void MWCAirportClocks::TappedOnClock() {
    hourRotation = Engine::GameRandom().Value();
    minuteRotation = Engine::GameRandom().Value();
    // Clockwise by up to a whole turn from where each hand stands.
    if (hourHand)
        Engine::Tween::TurnBy(hourHand->Owner(), {0, 0, -hourRotation}, 1).Ease(Engine::Ease::InOutSine);
    if (minuteHand)
        Engine::Tween::TurnBy(minuteHand->Owner(), {0, 0, -minuteRotation}, 1).Ease(Engine::Ease::InOutSine);
}

MW_REGISTER(MWCAirportClocks, MWBehaviour) {
    MW_FIELDS(MWCAirportClocks, hourRotation, minuteRotation);
}

} // namespace Mirrowen::Locations
