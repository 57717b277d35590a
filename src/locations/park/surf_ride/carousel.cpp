/*
 * Turns button presses and lever plays into events, and those events into calls on the ride's
 * animator. The controller holds the state (turning or not, step and speed) and knows nothing of
 * the ride; the carousel subscribes to its events and drives the animator. Without a ride at start
 * the controller is never started, so its controls do nothing.
 */
#include "locations/park/surf_ride/carousel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/location_kit/animated_prop.hpp"

namespace Mirrowen::Locations {

void CarouselController::Start(Engine::Object& owner, bool playing) {
    isPlaying = playing;
    // The handlers keep a pointer to this controller, so it must stay at the same address while
    // `owner` lives; as a member of the carousel it does.
    if (lever)
        lever->OnPlayAnimation.Add(&owner, [this] { LeverPlayed(); });
    if (startButton)
        startButton->OnPointerDown.Add(&owner, [this] { StartPressed(); });
    if (endButton)
        endButton->OnPointerDown.Add(&owner, [this] { EndPressed(); });
    currentSpeed = Multiplier();
    OnSpeedChange.Raise(*this, currentSpeed, isPlaying);
}

float CarouselController::Multiplier() const {
    // The index can be set from the scene, so it is checked; outside the list, or with an empty
    // one, the current speed stands.
    if (speedMultiplierIndex < 0 || speedMultiplierIndex >= static_cast<int>(speedMultipliers.size()))
        return currentSpeed;
    return speedMultipliers[static_cast<std::size_t>(speedMultiplierIndex)];
}

void CarouselController::StartPressed() {
    // The state is set before the event, since listeners are handed this controller and may read
    // it.
    isPlaying = true;
    OnStart.Raise(*this);
}

void CarouselController::EndPressed() {
    isPlaying = false;
    OnEnd.Raise(*this);
}

void CarouselController::LeverPlayed() {
    if (speedMultipliers.empty())
        return;
    // With multipliers 1, 1.5 and 2 and a base speed of 2, a pull at index 1 goes to index 2 and
    // speed 4, the next back to index 0 and speed 2.
    speedMultiplierIndex =
        speedMultiplierIndex + 1 < static_cast<int>(speedMultipliers.size()) ? speedMultiplierIndex + 1 : 0;
    currentSpeed = Multiplier() * speed;
    OnSpeedChange.Raise(*this, currentSpeed, isPlaying);
}

void MWCBrisko1Carousel::WhenStarted() {
    animationn = rAnimation.GetTarget<Extensions::MWCMallAnim>();
    if (!animationn) {
        Engine::Log(Engine::LogLevel::Error, "The carousel has no ride to turn", this);
        return;
    }
    controller.Start(*this, animationn->isActive());
    controller.OnStart.Add<&MWCBrisko1Carousel::Started>(this);
    controller.OnEnd.Add<&MWCBrisko1Carousel::Ended>(this);
    controller.OnSpeedChange.Add<&MWCBrisko1Carousel::SpeedChanged>(this);
}

// A load that replaced the ride: take up the new one at the speed last chosen.
void MWCBrisko1Carousel::WhenLoaded() {
    if (!HasStarted() || animationn)
        return;
    animationn = rAnimation.GetTarget<Extensions::MWCMallAnim>();
    if (animationn)
        animationn->SetAnimatorSpeed(controller.currentSpeed);
}

void MWCBrisko1Carousel::Started() {
    if (animationn)
        animationn->PlayInteractiveState();
}

void MWCBrisko1Carousel::Ended() {
    if (animationn)
        animationn->PauseAnimator();
}

void MWCBrisko1Carousel::SpeedChanged(float newSpeed, bool playing) {
    if (!animationn)
        return;
    // The new speed is a factor on the ride's own default: a default of 0.8 and a speed of 1.5
    // give 1.2.
    animationn->SetAnimatorSpeed(animationn->defaultAnimatorSpeed() * newSpeed);
    // Pausing comes after the speed is set, so a pull of the lever on a stopped ride does not
    // leave it turning.
    if (!playing)
        animationn->PauseAnimator();
}

MW_STRUCT(CarouselController, startButton, endButton, lever, speed, speedMultipliers, speedMultiplierIndex,
          currentSpeed, isPlaying);
MW_COMPONENT(MWCBrisko1Carousel, MWBehaviour, rAnimation, controller);

} // namespace Mirrowen::Locations
