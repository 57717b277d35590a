/*
 * Taps switch the lamp between dark and lit, and the blinking lights follow the body's lights
 * through a delayed routine kept in one slot. Both sets of lights are found by child position at
 * start; a missing child leaves its reference null, which Show passes over.
 */
#include "locations/apartment/boys_room/spaceship_lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SceneObject>& lights, bool shown) {
    if (lights)
        lights->SetActive(shown);
}
} // namespace

// The lights start dark whatever a load stored: a lamp stored on needs one tap to go off and another to light.
void MWCApartmentSpaceshipLamp::WhenStarted() {
    const Engine::Transform& t = GetTransform();
    if (t.ChildCount() >= 1)
        blinkingLights = &t.Child(0)->Owner();
    if (t.ChildCount() >= 2)
        bodyLights = &t.Child(1)->Owner();
    clickable->OnPointerDown.Add<&MWCApartmentSpaceshipLamp::Clickable_OnPointerDown>(this);
    Show(bodyLights, false);
    Show(blinkingLights, false);
}

void MWCApartmentSpaceshipLamp::Clickable_OnPointerDown() {
    isOn = !isOn;
    if (!isOn) {
        // Stopping the wait keeps the blinking lights from coming on after a quick tap off.
        blinking.Stop();
        Show(bodyLights, false);
        Show(blinkingLights, false);
        return;
    }
    PlayOnce(*this, onSound, {.at = this});
    Show(bodyLights, true);
    // The wait counts from the latest tap on: lit at 0 s, off at 1 s and lit again at 2 s, the
    // lamp blinks at 5 s, not at 3 s.
    blinking.Restart(this, StartBlinking());
}

Routine MWCApartmentSpaceshipLamp::StartBlinking() {
    co_await Seconds(blinkAfter);
    if (isOn)
        Show(blinkingLights, true);
}

MW_COMPONENT(MWCApartmentSpaceshipLamp, MWBehaviour, onSound, isOn);

} // namespace Mirrowen::Locations
