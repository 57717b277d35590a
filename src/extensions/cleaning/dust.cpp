/*
 * Fades a dust patch out and grows it back. Dust starts YFadeOut, which at its end schedules
 * Respawn, which starts YRegrow. Both routines run in the one slot, change, so that they don't
 * fight over the sprite's alpha. The collider goes off first and comes on last, and its state is
 * what tells whether the patch is present.
 */
#include "extensions/cleaning/dust.hpp"

#include <algorithm>

#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEDust::WhenStarted() {
    Fill(box);
    FillFromCildren(sprite);
    if (Ref<MWEInstantiateParticleSystem> holder = GetInChildren<MWEInstantiateParticleSystem>())
        dustParticle = holder->ParticleSystem();
    if (box && !box->Enabled())
        After(*this, 1, &MWEDust::Respawn);
}

void MWEDust::SetAlpha(float a) {
    if (!sprite)
        return;
    Engine::Color c = sprite->GetColor();
    c.a = a;
    sprite->SetColor(c);
}

void MWEDust::Dust() {
    if (infinite)
        return;
    if (box)
        box->SetEnabled(false);
    change.Restart(this, YFadeOut());
}

void MWEDust::Respawn() {
    change.Restart(this, YRegrow());
}

Routine MWEDust::YFadeOut() {
    if (box)
        box->SetEnabled(false);
    float p = 0;
    while (p < 1) {
        p += std::clamp(p + Engine::DeltaTime() * speed, 0.f, 1.f);
        // The last step can carry p past 1, from 0.7 to 1.5 for instance, so it is capped before
        // it becomes an alpha.
        SetAlpha(1 - std::min(p, 1.f));
        co_await Seconds(0.1f);
    }
    SetAlpha(0);
    After(*this, respawnTimer, &MWEDust::Respawn);
}

Routine MWEDust::YRegrow() {
    float p = 0;
    while (p < 1) {
        p += std::clamp(p + Engine::DeltaTime() * speed, 0.f, 1.f);
        const float t = std::min(p, 1.f);
        SetAlpha(t);
        if (sprite) {
            // Grows from a tenth of full size: t = 0.5 gives 0.55. It ends at a scale of 1 in x
            // and y, whatever the sprite had before.
            const float s = 0.1f + 0.9f * t;
            const Vec3 now = sprite->GetTransform().LocalScale();
            sprite->GetTransform().SetLocalScale({s, s, now.z});
        }
        co_await Seconds(0.1f);
    }
    SetAlpha(1);
    co_await NextFrame();
    if (box)
        box->SetEnabled(true);
}

MW_REGISTER(MWEDust, MWBehaviour) {
    using F = MWEDust;
    MW_FIELDS(MWEDust, respawnTimer, infinite, speed);
    type.Operation<&F::Dust>("Dust");
}

} // namespace Mirrowen::Extensions
