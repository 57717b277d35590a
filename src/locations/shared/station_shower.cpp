/*
 * One flag, isOn, decides the water, the sound and the handle angles. A release goes through
 * CallChangeState, which sets the flag and sound at once and leaves the spray and the one-second
 * turn to a routine. Show applies the same state without any animation. The routine blocks the
 * handles at its start and frees them at its end, so whatever stops it early has to free them
 * itself.
 */
#include "locations/shared/station_shower.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCFireStationShower::WhenStarted() {
    for (const Ref<MWClickableObject>& tap : showerTaps)
        if (tap)
            tap->OnPointerUp.Add<&MWCFireStationShower::HandleOnPointerUp>(this);
    if (showerSound)
        showerSoundController = BorrowSound(*this, showerSound, {.at = this});
    if (showerSoundController)
        showerSoundController->SetLoop(true);
    Show();
}

// The water and the handles as isOn says, at once: at the start, and after a load.
void MWCFireStationShower::Show() {
    // A turn still under way would go on changing the handle after the angles are set below. Once
    // stopped it never reaches its own SetHandles(true), so the next line does that.
    turn.Stop();
    SetHandles(true);
    for (const Ref<MWClickableObject>& tap : showerTaps)
        if (tap)
            tap->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // The handle last let go is not among the registered fields. When there is none, the first
    // handle is shown turned instead.
    if (isOn && currentClicked)
        currentClicked->GetTransform().SetLocalEulerAngles({0, 0, 180});
    else if (isOn && !showerTaps.empty() && showerTaps.front())
        showerTaps.front()->GetTransform().SetLocalEulerAngles({0, 0, 180});
    if (particle) {
        if (isOn)
            particle->Play();
        else
            particle->Stop();
    }
    if (showerSoundController) {
        if (isOn && !showerSoundController->IsPlaying())
            showerSoundController->Play();
        else if (!isOn)
            showerSoundController->Stop();
    }
}

void MWCFireStationShower::SetHandles(bool takeTaps) {
    for (const Ref<MWClickableObject>& tap : showerTaps)
        if (tap)
            if (Ref<Engine::BoxCollider2D> box = tap->Get<Engine::BoxCollider2D>())
                box->SetEnabled(takeTaps);
}

void MWCFireStationShower::HandleOnPointerUp(Ref<MWBehaviour> sender) {
    // Must be set before the call below, because ChangeState reads it to know which handle to
    // turn.
    currentClicked = sender.As<MWClickableObject>();
    CallChangeState(!isOn);
}

// Sets the water to the given state rather than flipping it; the release handler gets its flip by
// passing !isOn. It is also registered as an operation, and when no handle has been let go yet,
// the water changes but nothing turns.
void MWCFireStationShower::CallChangeState(bool active) {
    isOn = active;
    if (showerSoundController) {
        if (active)
            showerSoundController->Play();
        else
            showerSoundController->Stop();
    }
    turn.Restart(this, ChangeState(active));
}

Routine MWCFireStationShower::ChangeState(bool active) {
    SetHandles(false);
    if (particle) {
        if (active)
            particle->Play();
        else
            particle->Stop();
    }
    // The local copy keeps this turn on its own handle even if currentClicked changes. It is
    // checked again in each step because the handle may be destroyed during the second, and the
    // transform reference is good only while it exists. Opening from 0, a quarter of the way gives
    // 45 degrees.
    if (const Ref<MWClickableObject> handle = currentClicked) {
        Engine::Transform& t = handle->GetTransform();
        const float from = t.LocalEulerAngles().z;
        const float to = active ? 180.f : 0.f;
        co_await Over(1, [&](float f) {
            if (handle)
                t.SetLocalEulerAngles({0, 0, from + (to - from) * f});
        });
        if (handle)
            t.SetLocalEulerAngles({0, 0, to});
    }
    SetHandles(true);
}

MW_REGISTER(MWCFireStationShower, MWBehaviour) {
    MW_FIELDS(MWCFireStationShower, particle, showerTaps, showerSound, isOn)
    type.Operation<&MWCFireStationShower::CallChangeState>("CallChangeState");
}

} // namespace Mirrowen::Locations
