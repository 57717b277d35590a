/*
 * Runs the lamps of a scan as a timed coroutine that StartWait sets going without waiting for its
 * end. Wait steps through the lamps and segments itself, while the light bar moves on a separate
 * tween that calls LightBack when it is done. Overlapping cycles share the same lamps and
 * segments, so each one sees what the other has switched.
 */
#include "locations/police/first_floor/scanner_lights.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCPoliceScannerLights::StartWait() {
    Engine::StartRoutine(*this, Wait());
}

// A list too short for i gives false rather than a read past its end, and so does a segment hidden
// by an inactive parent.
bool MWCPoliceScannerLights::SegmentActive(int i) const {
    const auto at = static_cast<std::size_t>(i);
    return at < loadingList.size() && loadingList[at] && loadingList[at]->ActiveInHierarchy();
}

Routine MWCPoliceScannerLights::Wait() {
    if (scanLight)
        Engine::Tween::Move(*scanLight, {SweepEndX, 0, 0})
            .Axes(Engine::Axes::X)
            .Local()
            .Speed(0.8f)
            .Ease(Engine::Ease::InSine)
            .OnComplete(Owner(), "LightBack");
    if (redLight)
        redLight->SetEnabled(true);
    if (greenLight)
        greenLight->SetEnabled(false);
    for (std::size_t i = 0; i < loadingList.size(); ++i) {
        if (loadingList[i])
            loadingList[i]->SetActive(true);
        co_await Seconds(0.25f);
    }
    // A bar short of its ninth segment, or one whose ninth stays hidden, never finishes: the red lamp stays on.
    if (!SegmentActive(Segments - 1))
        co_return;
    // With nine segments, filling takes 9 x 0.25 = 2.25 seconds, this pause 1 and emptying 9 x 0.3
    // = 2.7, about 5.95 in all.
    co_await Seconds(1);
    for (int i = Segments - 1; i >= 0; --i) {
        if (loadingList[static_cast<std::size_t>(i)])
            loadingList[static_cast<std::size_t>(i)]->SetActive(false);
        co_await Seconds(0.3f);
        // In a lone cycle with every segment set this holds only on the last turn, after i = 0 was
        // hidden.
        if (!SegmentActive(0)) {
            if (redLight)
                redLight->SetEnabled(false);
            if (greenLight)
                greenLight->SetEnabled(true);
        }
    }
}

void MWCPoliceScannerLights::LightBack() {
    if (scanLight)
        Engine::Tween::Move(*scanLight, {SweepStartX, 0, 0})
            .Axes(Engine::Axes::X)
            .Local()
            .Speed(0.9f)
            .Ease(Engine::Ease::InSine);
}

MW_REGISTER(MWCPoliceScannerLights, MWBehaviour) {
    MW_FIELDS(MWCPoliceScannerLights, loadingList, redLight, greenLight, scanLight);
    type.Operation<&MWCPoliceScannerLights::StartWait>("StartWait");
    // Wait's tween asks for this operation by its text, so the two names must stay the same.
    type.Operation<&MWCPoliceScannerLights::LightBack>("LightBack");
}

} // namespace Mirrowen::Locations
