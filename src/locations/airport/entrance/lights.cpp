/*
 * Switches lamps on and off in timed routines. The chase repeats its four phases without end. The
 * switch keeps its state in lightsState: turning on plays the sound, holds the collider and starts
 * the flicker, while turning off is immediate and silent. The flicker must release the collider at
 * its end, or the switch could not be tapped again.
 */
#include "locations/airport/entrance/lights.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/airport/entrance/photo_sign.hpp"

namespace Mirrowen::Locations {

// Each phase waits a second, then changes a lamp every tenth: on towards the end of the row, off back from it, on
// from the end back to the start, and off again from the start.
Routine MWCAirportEntranceLights::Chase() {
    while (true) {
        co_await Phase(true, true);
        co_await Phase(false, false);
        co_await Phase(true, false);
        co_await Phase(false, true);
    }
}

Routine MWCAirportEntranceLights::Phase(bool on, bool fromFirst) {
    // This wait also keeps Chase from looping without a pause when the row is empty. With 10 lamps
    // a phase takes 2 s.
    co_await Seconds(1);
    const std::size_t n = lights.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Counting from the end, 4 lamps give 3, 2, 1, 0.
        const std::size_t i = fromFirst ? k : n - 1 - k;
        if (lights[i])
            lights[i]->SetActive(on);
        co_await Seconds(0.1f);
    }
}

void MWCAirportLightStart::WhenStarted() {
    if (onoffSound)
        ac = BorrowSound(*this, onoffSound, {.at = this});
}

void MWCAirportLightStart::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ac && ac->IsPlaying())
        return; // the last switch is still heard
    if (lightsState) {
        for (const Ref<Engine::SceneObject>& lamp : lights)
            if (lamp)
                lamp->SetActive(false);
        lightsState = false;
        if (mannequinLights)
            mannequinLights->StopLights();
        return;
    }
    if (ac)
        ac->Play();
    lightsState = true;
    // Held before the flicker starts, so that no tap can turn the lamps off while the routine is
    // still turning them on.
    flickering = Hold(Get<Engine::Collider2D>());
    Engine::StartRoutine(*this, FlickerLight());
    if (mannequinLights)
        mannequinLights->StartLights();
}

// Swaps each place with a random one from itself to the end. This reorders the caller's list,
// which suits lamps that are used only as a group.
void MWCAirportLightStart::ShuffleArray(std::vector<Ref<Engine::SceneObject>>& lamps) {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const auto r =
            static_cast<std::size_t>(Engine::GameRandom().Range(static_cast<int>(i), static_cast<int>(lamps.size())));
        std::swap(lamps[i], lamps[r]);
    }
}

Routine MWCAirportLightStart::FlickerLight() {
    ShuffleArray(lights);
    for (const Ref<Engine::SceneObject>& lamp : lights) {
        // Gives 1 or 2, as the upper bound is exclusive. A flicker lasts 0.1 s, so 8 lamps take
        // between 0.8 and 1.6 s.
        const int flickers = Engine::GameRandom().Range(1, 3);
        for (int k = 0; k < flickers && lamp; ++k) {
            lamp->SetActive(true);
            co_await Seconds(0.05f);
            // The lamp is tested again after each wait, since it may have gone meanwhile.
            if (lamp)
                lamp->SetActive(false);
            co_await Seconds(0.05f);
            if (lamp)
                lamp->SetActive(true);
        }
    }
    flickering.Release();
}

MW_REGISTER(MWCAirportEntranceLights, MWBehaviour) {
    MW_FIELDS(MWCAirportEntranceLights, lights);
}

MW_REGISTER(MWCAirportLightStart, MWInteractive) {
    MW_FIELDS(MWCAirportLightStart, lights, onoffSound, mannequinLights);
}

} // namespace Mirrowen::Locations
