/*
 * Runs a strip whose light patterns advance with taps, and a row of lamps that lights a random one
 * every half second. The row has two timers, one for the walk and one for the blinking show, tied
 * together by k. While k is 1 the walk keeps rescheduling itself but touches no lamp, so the show
 * has the row to itself; once Blink puts k back to 0, the next walking step takes over. Switching
 * off cancels both timers.
 */
#include "locations/fashionshow/entrance/light_strip.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "locations/fashionshow/shared/light_patterns.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float StripStep = 0.5f;
constexpr float WalkStep = 0.5f;
constexpr float ShowLit = 2;
constexpr float BlinkStep = 0.5f;
// Each blink is one change, so six make three dark and three lit phases. With the two seconds
// before them, the show lasts five seconds in all.
constexpr int Blinks = 6;

} // namespace

void MWCFashionShowLightsAnimEntrace::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowLightsAnimEntrace::Clickable_OnPointerDown>(this);
    k = FashionShow::CountLamps(*this);
}

void MWCFashionShowLightsAnimEntrace::Clickable_OnPointerDown() {
    // Nothing has to be stopped here: the count is 0 before the first tap and after the third,
    // which has already ended the chase.
    if (clickCount == 0) {
        // The first wave starts over whatever the scene shows.
        Engine::StartRoutine(*this, FashionShow::Wave(*this, StripStep));
        clickCount = 1;
        return;
    }
    StopAllRoutines();
    FashionShow::SetAllLamps(*this, false);
    if (clickCount == 1) {
        Engine::StartRoutine(*this, FashionShow::Chase(*this, k, StripStep));
        clickCount = 2;
    } else {
        clickCount = 0;
    }
}

void MWCFashionShowTurnOnRandomLights::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowTurnOnRandomLights::Clickable_OnPointerDown>(this);
    ShowAll(false);
    // The walk begins at once and the row counts as on, so the first tap switches it off.
    Light();
    isOn = true;
}

void MWCFashionShowTurnOnRandomLights::ShowAll(bool shown) {
    for (const Ref<Engine::SceneObject>& light : lights)
        if (light)
            light->SetActive(shown);
}

void MWCFashionShowTurnOnRandomLights::Light() {
    // During a show the step skips the lamps but still sets the next timer below; without that the
    // walk would not resume by itself. An empty row has nothing to draw from.
    if (k == 0 && !lights.empty()) {
        ShowAll(false);
        // Drawn until it differs from the last choice; a row of one lamp shows that lamp each step.
        const int choice = Engine::GameRandom().OtherThan(y, static_cast<int>(lights.size()));
        if (lights[choice])
            lights[choice]->SetActive(true);
        // y is what the next draw must differ from, x what Chosen reports. As y starts at 0, the
        // first draw in a longer row is not lamp 0.
        x = y = choice;
    }
    walking.Cancel();
    walking = After(*this, WalkStep, &MWCFashionShowTurnOnRandomLights::Light);
}

void MWCFashionShowTurnOnRandomLights::Clickable_OnPointerDown() {
    if (isOn) {
        // A timer left pending would light lamps again on a row that was switched off.
        walking.Cancel();
        blinking.Cancel();
        ShowAll(false);
        // Switching off ends a running show too, so the walk lights its lamps again at the next switch-on.
        k = 0;
    } else {
        Light();
    }
    isOn = !isOn;
}

void MWCFashionShowTurnOnRandomLights::Model() {
    k = 1;
    ShowAll(true);
    z = 0;
    // Called again during a show, this starts it over with all lamps lit for the full two seconds
    // and the count at 0.
    blinking.Cancel();
    blinking = After(*this, ShowLit, &MWCFashionShowTurnOnRandomLights::Blink);
}

void MWCFashionShowTurnOnRandomLights::Blink() {
    // The seventh call ends the show. The sixth change left the lamps lit, and they stay so until
    // the next walking step clears them.
    if (z >= Blinks) {
        k = 0;
        return;
    }
    // The first lamp stands for the whole row: all lamps get the opposite of its state, which
    // keeps them in step.
    const bool firstShown = !lights.empty() && lights[0] && lights[0]->ActiveSelf();
    ShowAll(!firstShown);
    ++z;
    blinking.Cancel();
    blinking = After(*this, BlinkStep, &MWCFashionShowTurnOnRandomLights::Blink);
}

MW_COMPONENT(MWCFashionShowLightsAnimEntrace, MWBehaviour);

MW_REGISTER(MWCFashionShowTurnOnRandomLights, MWBehaviour) {
    MW_FIELDS(MWCFashionShowTurnOnRandomLights, lights);
    type.Operation<&MWCFashionShowTurnOnRandomLights::Light>("Light");
    type.Operation<&MWCFashionShowTurnOnRandomLights::Model>("Model");
    type.Operation<&MWCFashionShowTurnOnRandomLights::Blink>("Blink");
}

} // namespace Mirrowen::Locations
