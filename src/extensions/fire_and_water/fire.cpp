/*
 * Grows, shrinks and puts out a set of flames through one shared number, fireHealth. FireUp and
 * the restart raise it, StopFire and Extinguish lower it, and GoOut reports the end through
 * OnFireEnd. The steps down and the regrowth change the number once per flame, not once per pass,
 * so a fire with more flames dies and comes back faster. Since several routines write the same
 * number, StopFire and Douse stop the running ones before they act.
 */
#include "extensions/fire_and_water/fire.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEFire::WhenStarted() {
    if (sound) {
        aud = BorrowSound(*this, sound, {.at = this});
        if (aud) {
            aud->SetLoop(true);
            aud->SetLockZToCamera(true);
        }
    }
    particles.clear();
    // The smoke is left out of the list, so the loops that size and stop the flames do not touch
    // it.
    for (const Ref<Engine::ParticleSystem>& p : Owner().GetAllInChildren<Engine::ParticleSystem>())
        if (p && p.Get() != smokeParticle.Get()) {
            particles.push_back(p);
            SetSize(*p, 0);
            p->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
        }
}

void MWEFire::SetSize(Engine::ParticleSystem& flame, float size) {
    flame.startSize = {size, size};
}

void MWEFire::GoOut(Engine::ParticleSystem& flame) {
    SetSize(flame, 0);
    flame.Stop();
    isExtinguishing = false;
    SetCollider(false);
    // The crackle goes with the flames, whoever listens.
    if (aud)
        aud->Stop();
    // Raised last, so listeners find this flame already dark. One that sets fireHealth to 0 here
    // also ends StopFire's loop and rules out a later restart.
    OnFireEnd(Ref<MWBehaviour>(this));
}

void MWEFire::FireUp() {
    // A second call starts the growth over in the same slot instead of running two side by side.
    grow.Restart(this, YFireUp());
}

Routine MWEFire::YFireUp() {
    float progress = 0;
    for (const Ref<Engine::ParticleSystem>& p : particles)
        if (p)
            p->Play();
    if (aud)
        aud->Play();
    while (progress < 1) {
        // Progress more than doubles on each pass: with frames of 0.02 seconds it runs 0.02, 0.06,
        // 0.14, 0.3, 0.62, 1.26, so six passes a tenth of a second apart. Once it reaches 1 the
        // blend below gives size 1, whatever size the flame had.
        progress += Engine::Clamp01(progress + Engine::DeltaTime());
        for (const Ref<Engine::ParticleSystem>& p : particles) {
            if (!p)
                continue;
            const float s = p->startSize.max;
            const float size = s + (1 - s) * Engine::Clamp01(progress);
            fireHealth = size;
            SetSize(*p, size);
        }
        co_await Seconds(0.1f);
    }
    SetCollider(true);
    OnFireStart(Ref<MWBehaviour>(this));
}

void MWEFire::StopFire(float speed) {
    // Ends a regrowth or an earlier StopFire, which would go on changing fireHealth alongside this
    // one.
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, YStopFire(speed), "YStopFire");
}

Routine MWEFire::YStopFire(float speed) {
    while (fireHealth > 0) {
        for (const Ref<Engine::ParticleSystem>& p : particles) {
            if (!p)
                continue;
            // Two flames at speed 0.1 take 0.2 off in one pass: from 1, the first flame is set to
            // 0.9 and the second to 0.8.
            if (fireHealth - extinguishSpeed > 0) {
                isExtinguishing = true;
                fireHealth -= speed;
                if (fireHealth <= 0) {
                    // A fast stop that reaches nothing puts every flame out at once.
                    for (const Ref<Engine::ParticleSystem>& q : particles)
                        if (q) {
                            SetSize(*q, 0);
                            q->Stop();
                        }
                    GoOut(*p);
                    break;
                }
                SetSize(*p, fireHealth);
            } else {
                // GoOut leaves fireHealth above 0, so the loop comes by here again until a
                // listener sets it to 0 or the routines are stopped.
                GoOut(*p);
            }
        }
        isExtinguishing = false;
        co_await Seconds(0.2f);
    }
}

void MWEFire::Extinguish() {
    if (!isExtinguishing)
        Engine::StartRoutine(*this, YExtinguish(), "YExtinguish");
    // Each step puts the restart off anew, so the delay counts from the last one: with a delay of
    // 3, a fire sprayed until second 10 restarts at 13.
    restarting.Cancel();
    if (resetFire)
        restarting = After(*this, fireresetDelay, &MWEFire::RestartFire);
}

Routine MWEFire::YExtinguish() {
    for (const Ref<Engine::ParticleSystem>& p : particles) {
        if (!p)
            continue;
        // Three flames at extinguishSpeed 0.01 lose 0.03 in one call; from 1 they end up at 0.99,
        // 0.98 and 0.97.
        const float d = fireHealth - extinguishSpeed;
        if (d > 0) {
            isExtinguishing = true;
            fireHealth = d;
            SetSize(*p, d);
        } else {
            GoOut(*p);
        }
    }
    isExtinguishing = false;
    co_await Seconds(0.2f);
}

void MWEFire::Douse() {
    // Whatever could still feed the flames is stopped first: the growth, the other routines and
    // the waiting restart.
    grow.Stop();
    Engine::StopAllRoutines(*this);
    restarting.Cancel();
    for (const Ref<Engine::ParticleSystem>& p : particles)
        if (p) {
            SetSize(*p, 0);
            p->Stop();
        }
    isExtinguishing = false;
    fireHealth = 0;
    SetCollider(false);
    if (aud)
        aud->Stop();
}

void MWEFire::RestartFire() {
    // A fireHealth of 0, as Douse leaves it, means out for good; the small rest that GoOut leaves
    // still lets the regrowth run.
    if (fireHealth != 0 && !isExtinguishing)
        Engine::StartRoutine(*this, YRestartFire(), "YRestartFire");
}

Routine MWEFire::YRestartFire() {
    if (fireHealth == 0)
        co_return;
    while (fireHealth > 0 && fireHealth < 1) {
        bool full = false;
        for (const Ref<Engine::ParticleSystem>& p : particles) {
            if (!p)
                continue;
            // Each flame adds 0.1 to the shared number: two flames starting from 0.3 stand at 0.4
            // and 0.5 after one pass.
            if (fireHealth + 0.01f < 1) {
                fireHealth += 0.1f;
                SetSize(*p, fireHealth);
            } else {
                // Close enough to full: full, said once.
                fireHealth = 1;
                SetSize(*p, 1);
                full = true;
            }
        }
        if (full) {
            if (aud)
                aud->Play();
            OnFireStart(Ref<MWBehaviour>(this));
            co_return;
        }
        co_await Seconds(0.1f);
    }
}

MW_REGISTER(MWEFire, MWBehaviour) {
    using F = MWEFire;
    type.Event<&F::OnFireEnd>("OnFireEnd");
    type.Event<&F::OnFireStart>("OnFireStart");
    MW_FIELDS(MWEFire, fireHealth, extinguishSpeed, smokeParticle, resetFire, fireresetDelay, sound);
    type.Operation<&F::FireUp>("FireUp");
    type.Operation<&F::StopFire>("StopFire");
    type.Operation<&F::Extinguish>("Extinguish");
    type.Operation<&F::Douse>("Douse");
}

} // namespace Mirrowen::Extensions
