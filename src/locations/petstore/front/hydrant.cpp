/*
 * Turns the hydrant open or shut on each tap, with water, a looping sound and a puddle that
 * follows. HandleTap flips isOn at once, holds the collider and restarts motion with OpenCaps or
 * CloseCaps; both go through Turn and release the hold at the end. The puddle fades in slots of
 * its own, so it can outlast the turn.
 */
#include "locations/petstore/front/hydrant.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "locations/petstore/front/puddle.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreHydrant::WhenStarted() {
    ownBxcl = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCPetstoreHydrant::HandleTap>(this);
    if (hydrantLoop) {
        tempSound = BorrowSound(*this, hydrantLoop, {.at = this});
        if (tempSound) {
            tempSound->SetLoop(true);
            tempSound->Stop();
        }
    }
}

void MWCPetstoreHydrant::SetAngle(float z) {
    angle = z;
    GetTransform().SetEulerAngles({0, 0, z});
}

void MWCPetstoreHydrant::HandleTap() {
    PlayOnce(*this, hydrantOpens, {.at = this});
    // From here isOn tells the state aimed at, not the one reached; WhenSaving and FadeOut rely on
    // this.
    const bool wasOn = isOn;
    isOn = !isOn;
    turning = Hold(Ref<Engine::Collider2D>(ownBxcl));
    motion.Restart(this, wasOn ? CloseCaps() : OpenCaps());
}

Routine MWCPetstoreHydrant::Turn(float to) {
    const float end = Engine::Time() + 0.5f;
    const float from = GetTransform().EulerAngles().z;
    while (Engine::Time() <= end) {
        // Half a second maps to 0 to 1: with 0.25 s left, t is 1 - 0.5 = 0.5, halfway.
        const float t = std::clamp(1 - (end - Engine::Time()) * 2, 0.f, 1.f);
        SetAngle(Engine::LerpAngle(from, to, t));
        co_await NextFrame();
    }
}

void MWCPetstoreHydrant::Opened() {
    if (particle)
        particle->Play();
    if (tempSound) {
        tempSound->SetLoop(true);
        tempSound->Play();
    }
    tempCor.Stop();
    // A puddle at alpha 0.8 gets no new fade here; one at 0.25 does.
    if (puddle && puddle->GetColor().a <= 0.3f)
        fadeIn.Restart(this, FadeIn());
    turning.Release();
}

Routine MWCPetstoreHydrant::OpenCaps() {
    co_await Turn(angleToRotate);
    Opened();
}

Routine MWCPetstoreHydrant::CloseCaps() {
    if (particle)
        particle->Stop(true);
    if (tempSound)
        tempSound->Stop();
    tempCor.Restart(this, FadeOut());
    co_await Turn(0);
    // Frames seldom land on the end time, so the last step of Turn can stop just short of 0.
    SetAngle(0);
    turning.Release();
}

Routine MWCPetstoreHydrant::FadeIn() {
    co_await PuddleFade::In(puddle);
}

Routine MWCPetstoreHydrant::FadeOut() {
    co_await Seconds(3);
    if (isOn)
        co_return; // opened again: the puddle stays
    const float end = Engine::Time() + 2;
    while (Engine::Time() < end) {
        if (isOn) {
            fadeIn.Restart(this, FadeIn());
            co_return;
        }
        PuddleFade::SetAlpha(puddle, (end - Engine::Time()) * 0.5f);
        co_await NextFrame();
    }
}

// A turn caught by a save ends where it was going, and the hydrant takes taps again.
void MWCPetstoreHydrant::WhenSaving() {
    if (!motion.IsRunning())
        return;
    motion.Stop();
    // The stopped routine can no longer finish its work. Opened does it for an opening; in a
    // closing, CloseCaps stops water and sound before its first wait, so only the angle and the
    // hold are left.
    if (isOn) {
        SetAngle(angleToRotate);
        Opened();
    } else {
        SetAngle(0);
        turning.Release();
    }
}

MW_COMPONENT(MWCPetstoreHydrant, MWInteractive, particle, hydrantOpens, hydrantLoop, angleToRotate, puddle);

} // namespace Mirrowen::Locations
