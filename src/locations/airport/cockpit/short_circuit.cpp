/*
 * Runs a wire that shorts out and can catch fire, and separately a push button with a flashing
 * light. The timer, the fifth tap and the end of a fire all lead into Shortcircuited, which cuts
 * the wire, waits, and lights the fire if the wire is still cut. There is no separate flag for
 * that: Clicked and the countdown both ask Cut(), which looks at whether wireCut is showing.
 */
#include "locations/airport/cockpit/short_circuit.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
} // namespace

void MWCAirportShortcircuit::WhenStarted() {
    clickable = GetInChildren<MWClickableObject>(true);
    fireScript = GetInChildren<Extensions::MWEFire>(true);
    if (clickable) {
        clickableCollider = clickable->Get<Engine::Collider2D>();
        clickable->OnPointerDown.Add<&MWCAirportShortcircuit::Clicked>(this);
    }
    if (fireScript) {
        fireScript->OnFireStart.Add<&MWCAirportShortcircuit::FireStarted>(this);
        fireScript->OnFireEnd.Add<&MWCAirportShortcircuit::FireExtinguished>(this);
    }
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportShortcircuit::ChangedRoom>(this);
    Engine::StartRoutine(*this, Waits(60));
}

void MWCAirportShortcircuit::Repeat() {
    // Several waits can end here, one from the start and others from entering the cockpit;
    // cancelling first leaves a single timer running.
    timer.Cancel();
    timer = Every(*this, 60, [this] { MaybeLightFire(); });
}

Routine MWCAirportShortcircuit::Waits(float v) {
    co_await Seconds(v);
    Repeat();
}

void MWCAirportShortcircuit::MaybeLightFire() {
    Engine::StartRoutine(*this, Shortcircuited());
}

// Leaving the cockpit also stops a ten-second countdown under way, but the wire stays cut, since
// nothing here mends it.
void MWCAirportShortcircuit::ChangedRoom(const Core::RoomInformations& room) {
    if (room.RoomName == "Cockpit")
        Engine::StartRoutine(*this, Waits(60));
    else
        StopAllRoutines();
}

Routine MWCAirportShortcircuit::Shortcircuited() {
    if (inst)
        inst->Play();
    // The timer brings no second short during the countdown; Repeat sets it going again at the
    // end, fire or no fire.
    timer.Cancel();
    Show(wireFull, false);
    Show(wireCut, true);
    co_await Seconds(10);
    // Mending does not stop the countdown, it only makes this test fail.
    if (Cut() && fireScript) {
        fireScript->FireUp();
        burning.Release();
    }
    Repeat();
}

void MWCAirportShortcircuit::Clicked() {
    if (Cut()) {
        if (isFireBurning)
            return;
        // The count starts afresh with each mending, so the next short by hand takes five new
        // taps.
        timesClicked = 0;
        Show(wireFull, true);
        Show(wireCut, false);
        if (inst)
            inst->Stop();
        burning.Release();
        return;
    }
    if (++timesClicked == 5)
        Engine::StartRoutine(*this, Shortcircuited());
}

void MWCAirportShortcircuit::FireStarted() {
    isFireBurning = true;
    if (clickableCollider)
        burning = Hold(clickableCollider);
}

void MWCAirportShortcircuit::FireExtinguished() {
    isFireBurning = false;
    burning.Release();
    // The wire is still cut, so putting the fire out starts another ten seconds in which to mend
    // it.
    Engine::StartRoutine(*this, Shortcircuited());
}

MW_REGISTER(MWCAirportShortcircuit, MWBehaviour) {
    MW_FIELDS(MWCAirportShortcircuit, wireFull, wireCut, inst)
    type.Operation<&MWCAirportShortcircuit::MaybeLightFire>("MaybeLightFire");
}

// --- The warning button.

void MWCAirportFireButton::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportFireButton::ClickedButton>(this);
    if (button)
        rest = button->GetTransform().Position();
    if (flashingLight) {
        if (const Ref<Engine::SpriteRenderer> picture = flashingLight->Get<Engine::SpriteRenderer>())
            lightAlpha = picture->Alpha();
        flashingLight->SetActive(bul);
    }
}

// Each flashing starts from the light's own brightness, wherever the last one was stopped.
void MWCAirportFireButton::ClickedButton() {
    bul = !bul;
    // Both places come from rest, not from where the button is now, so repeated presses cannot
    // make it drift: from a y of 2 it goes to 1.93 and back to 2.
    if (button)
        button->GetTransform().SetPosition(bul ? rest - Vec3{0, pressedBy, 0} : rest);
    if (!flashingLight)
        return;
    flashingLight->SetActive(bul);
    if (!bul) {
        Engine::Tween::StopByName("FadeAnim");
        return;
    }
    if (const Ref<Engine::SpriteRenderer> picture = flashingLight->Get<Engine::SpriteRenderer>())
        picture->SetAlpha(lightAlpha);
    Engine::Tween::FadeFrom(*flashingLight, 0, 1.5f).Loop().Name("FadeAnim");
}

MW_COMPONENT(MWCAirportFireButton, MWBehaviour, button, flashingLight, pressedBy);

} // namespace Mirrowen::Locations
