/*
 * Runs the hose and the fuel gauge from a single lever. Each pull flips `goOut`, starts the hose's
 * slide and hands the timing to Waits, which silences the hose and makes the lever hear taps
 * again. Pumping has its own slot, so it goes on after the slide has ended and can be cut off by
 * the next pull. ResetGauge has to run before each visit for the truck to pump again.
 */
#include "locations/airport/apron/fuel_truck.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCAirportFuelTruck::WhenStarted() {
    hoseSound.Attach(this, hoseGoOutSound, {.loop = true, .spatialBlend = 1});
    pumpingSound.Attach(this, fuelPumpingSound, {.loop = true, .spatialBlend = 1});
    if (lever)
        lever->OnPointerDown.Add<&MWCAirportFuelTruck::PulledLever>(this);
    if (hose)
        hose->GetTransform().SetLocalPosition(hoseIn);
}

void MWCAirportFuelTruck::PulledLever() {
    hoseSound.Play();
    if (const Ref<Engine::Collider2D> c = lever ? lever->Get<Engine::Collider2D>() : nullptr)
        deaf = Hold(c);
    if (goOut) {
        // Counts the times the hose goes out; Waits lets only the first one since the last reset
        // start the pump.
        ++timesFilled;
        goOut = false;
        if (hose)
            Engine::Tween::Move(*hose, hoseOut, 1.5f).Local().Ease(Engine::Ease::InOutSine);
        moving.Restart(this, Waits(true));
    } else {
        // Pulling the hose in ends the pumping at once, and the gauge stays where it was. The
        // sound is stopped separately, since the stopped routine no longer gets to do it.
        pumping.Stop();
        pumpingSound.Stop();
        goOut = true;
        if (hose)
            Engine::Tween::Move(*hose, hoseIn, 1.5f).Local().Ease(Engine::Ease::InOutSine);
        moving.Restart(this, Waits(false));
    }
}

Routine MWCAirportFuelTruck::Waits(bool goingOut) {
    if (goingOut) {
        co_await Seconds(1.5f);
        hoseSound.Stop();
        deaf = {};
        if (timesFilled <= 1)
            pumping.Restart(this, DepleteFuel());
    } else {
        // The sound ends a quarter of a second before the 1.5-second slide does; the lever is
        // released at 1.6 seconds, once the hose is in.
        co_await Seconds(1.25f);
        hoseSound.Stop();
        co_await Seconds(0.35f);
        deaf = {};
    }
}

Routine MWCAirportFuelTruck::DepleteFuel() {
    pumpingSound.Play();
    for (std::size_t i = 0; i < fuelGaugeSmall.size(); ++i) {
        co_await Seconds(1);
        PlayOnce(*this, depleteFuelSound, {.at = this});
        if (fuelGaugeSmall[i])
            fuelGaugeSmall[i]->SetActive(false);
        // The dial follows the segments: the second one to go sets face 1, the fifth sets face 2
        // and rings. A gauge with fewer than five segments never reaches the empty face.
        if (i == 1)
            Dial(1);
        if (i == 4) {
            PlayOnce(*this, emptyDingSound, {.at = this});
            Dial(2);
        }
    }
    pumpingSound.Stop();
}

void MWCAirportFuelTruck::Dial(int face) {
    if (fuelGaugeBig && face < static_cast<int>(fuelGaugeSprites.size()))
        fuelGaugeBig->SetSprite(fuelGaugeSprites[static_cast<std::size_t>(face)]);
}

void MWCAirportFuelTruck::HoseGoIn() {
    // PulledLever is a toggle, so calling it with the hose already in would send the hose out.
    if (!goOut)
        PulledLever();
}

void MWCAirportFuelTruck::ResetGauge() {
    timesFilled = 0;
    for (const auto& s : fuelGaugeSmall)
        if (s)
            s->SetActive(true);
    if (!fuelGaugeSmall.empty())
        Dial(0);
}

MW_COMPONENT(MWCAirportFuelTruck, MWBehaviour, lever, hose, hoseIn, hoseOut, fuelGaugeBig, fuelGaugeSprites,
             fuelGaugeSmall, depleteFuelSound, hoseGoOutSound, emptyDingSound, fuelPumpingSound);

} // namespace Mirrowen::Locations
