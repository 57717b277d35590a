/*
 * Turns taps into a running state and drives the basin's water from it. A tap reaches ToggleSink,
 * which calls WaterOn or shuts the water; YFill and YDrain then change the surface's scale frame
 * by frame, and just one of them should run at a time. The delayed call in decreasing links
 * shutting the taps to draining. _itsWater remembers that the basin has held water, so that
 * onEmptyingTub is raised once per filling.
 */
#include "extensions/fire_and_water/running_water.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEGrandparentsSinkController::WhenStarted() {
    if (psInst)
        ps = psInst->ParticleSystem();
    if (co1)
        co1->OnPointerDown.Add<&MWEGrandparentsSinkController::HandleTap>(this);
    if (co2)
        co2->OnPointerDown.Add<&MWEGrandparentsSinkController::HandleTap>(this);
    // The water a save brought back counts as water.
    if (scaleThis && scaleThis->LocalScale().y > 0.5f)
        _itsWater = true;
    if (isPlaying) {
        PlaySound();
        SetParticles(true);
    }
}

void MWEGrandparentsSinkController::HandleTap(Ref<MWBehaviour> sender, Vec2) {
    ToggleSink(sender);
}

void MWEGrandparentsSinkController::WaterOn() {
    SetParticles(true);
    PlaySound();
    if (scaleThis)
        StartFilling();
}

void MWEGrandparentsSinkController::ToggleSink(Ref<MWBehaviour> sender) {
    // With two taps the water runs while at least one is open: opening the second, or closing one
    // of two, goes through WaterOn again, and only closing the last one shuts it. A sender other
    // than co1 counts as the right tap. With co1 alone, isPlaying holds the state instead.
    if (co1 && co2) {
        if (sender.Get() == static_cast<MWBehaviour*>(co1.Get()))
            left = !left;
        else
            right = !right;
        if (left || right) {
            WaterOn();
        } else {
            StopSound();
            SetParticles(false);
            if (scaleThis)
                StopFilling();
        }
    } else if (co1) {
        isPlaying = !isPlaying;
        if (!isPlaying) {
            SetParticles(false);
            StopSound();
            if (scaleThis)
                StopFilling();
        } else {
            WaterOn();
        }
    }
    // Each picture under the tapped tap has its enabled state inverted, so an open and a closed
    // picture that start opposite trade places on every tap.
    if (handleSprite && sender)
        for (const Ref<Engine::SpriteRenderer>& r : sender->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetEnabled(!r->Enabled());
}

void MWEGrandparentsSinkController::PlaySound() {
    if (!waterloopSound)
        return;
    // The first call creates the looping sound; later ones restart that same controller, so
    // opening a second tap does not layer another loop.
    if (aud) {
        aud->Stop();
        aud->Play();
    } else
        aud = PlayOnce(*this, waterloopSound, {.loop = true, .at = this});
}

void MWEGrandparentsSinkController::StopSound() {
    if (waterloopSound && aud)
        aud->Stop();
}

void MWEGrandparentsSinkController::SetParticles(bool on) {
    if (!ps)
        return;
    for (const Ref<Engine::ParticleSystem>& p : ps->Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        if (on)
            p->Play(false);
        else
            p->Stop(false);
    }
}

void MWEGrandparentsSinkController::StartFilling() {
    // Both the waiting drain and a running one must end here, or the basin would shrink while it
    // fills.
    decreasing.Cancel();
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, YFill(), "YFill");
}

Routine MWEGrandparentsSinkController::YFill() {
    while (scaleThis) {
        const Vec3 s = scaleThis->LocalScale();
        // onFull comes on the pass after the surface reaches 1, and at once if it was full
        // already. With a speed of 0.25 from empty, four passes give 0.25, 0.5, 0.75 and 1,
        // _itsWater is set at 0.75, and the fifth pass raises onFull and ends.
        if (s.x < 1 && s.y < 1) {
            scaleThis->SetLocalScale(s + speed);
            if (scaleThis->LocalScale().y > 0.5f)
                _itsWater = true;
        } else {
            onFull(Ref<MWBehaviour>(this));
            co_return;
        }
        co_await NextFrame();
    }
}

void MWEGrandparentsSinkController::StopFilling() {
    // Filling halts where it is, and the surface keeps that height until the delay is over.
    Engine::StopAllRoutines(*this);
    decreasing = After(*this, time, &MWEGrandparentsSinkController::StartDecreasing);
}

void MWEGrandparentsSinkController::StartDecreasing() {
    Engine::StartRoutine(*this, YDrain(), "YDrain");
}

Routine MWEGrandparentsSinkController::YDrain() {
    while (scaleThis) {
        const Vec3 s = scaleThis->LocalScale();
        if (s.x > 0 && s.y > 0) {
            scaleThis->SetLocalScale(s - speed * 2);
            // Clearing the flag before the event makes it come once per filling. A basin shut at
            // 0.6 is already under 0.9, so its first draining step raises it; a full one at speed
            // 0.25 drops from 1 to 0.5 and raises it there.
            if (_itsWater && scaleThis->LocalScale().y < 0.9f) {
                _itsWater = false;
                onEmptyingTub(Ref<MWBehaviour>(this));
            }
        } else {
            co_return;
        }
        co_await NextFrame();
    }
}

MW_REGISTER(MWEGrandparentsSinkController, MWBehaviour) {
    using F = MWEGrandparentsSinkController;
    MW_FIELDS(MWEGrandparentsSinkController, psInst, waterloopSound, scaleThis, speed, time, co1, handleSprite, co2,
              left, right, isPlaying);
    type.Event<&F::onFull>("onFull");
    type.Event<&F::onEmptyingTub>("onEmptyingTub");
    type.Operation<&F::StartFilling>("StartFilling");
    type.Operation<&F::StopFilling>("StopFilling");
}

} // namespace Mirrowen::Extensions
