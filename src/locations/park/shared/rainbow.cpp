/*
 * Fades the rainbow in and out on timers and lets a held finger draw particle effects on clickable
 * surfaces. The first hold spawns an effect and disarms its triggerer, later holds move that
 * effect, and a release arms the triggerer again and hands the effect to its remover. The armed
 * flag thus limits each triggerer to one effect per press, while the effects list ties running
 * effects to their surfaces. Disabling takes the listeners off, stops the fades, clears the trails
 * and lets the effects go.
 */
#include "locations/park/shared/rainbow.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "locations/park/shared/effect_particles.hpp"

namespace Mirrowen::Locations {

void EffectTriggerer::SetListener(MWCBrisko1RainbowColor& rainbow) {
    if (!clickable || !particleSystemPrefab)
        return;
    // Keeps one subscription even when two triggerers share a clickable; Held goes through all
    // triggerers itself, so one call serves both.
    RemoveListener(rainbow);
    clickable->OnPointerHold.Add<&MWCBrisko1RainbowColor::Held>(&rainbow);
    clickable->OnPointerUp.Add<&MWCBrisko1RainbowColor::Released>(&rainbow);
    armed = true;
}

void EffectTriggerer::RemoveListener(MWCBrisko1RainbowColor& rainbow) {
    if (!clickable)
        return;
    clickable->OnPointerHold.Remove<&MWCBrisko1RainbowColor::Held>(&rainbow);
    clickable->OnPointerUp.Remove<&MWCBrisko1RainbowColor::Released>(&rainbow);
    armed = false;
}

void MWCBrisko1RainbowColor::WhenEnabled() {
    for (EffectTriggerer& triggerer : effectTriggerers)
        triggerer.SetListener(*this);
    if (!rainbow.spriteRenderer)
        return;
    // Both routines start now, so fadeOutDelay counts from enabling and not from the end of the
    // fade-in. With a fade-in delay of 1 and duration of 2, a fadeOutDelay of 5 leaves the sprite
    // fully shown for 2 seconds.
    Engine::StartRoutine(*this, FadeInRoutine());
    Engine::StartRoutine(*this, FadeOutRoutine());
}

void MWCBrisko1RainbowColor::WhenDisabled() {
    for (EffectTriggerer& triggerer : effectTriggerers)
        triggerer.RemoveListener(*this);
    StopAllRoutines();
    ClearTrails();
    // Drawing stops: what is drawn dies out as after a release.
    FinishEffects(nullptr);
}

void MWCBrisko1RainbowColor::Held(Ref<MWBehaviour> sender, Vec2 position) {
    for (EffectTriggerer& triggerer : effectTriggerers)
        if (triggerer.armed && triggerer.clickable.Get() == sender.Get())
            Spawn(triggerer, position);
    // Runs after the spawning, so an effect created by this same hold is placed here as well.
    for (const Effect& effect : effects)
        if (effect.clickable.Get() == sender.Get() && effect.particleSystem)
            effect.particleSystem->SetPosition({position.x, position.y, 0});
}

void MWCBrisko1RainbowColor::Released(Ref<MWBehaviour> sender) {
    // The prefab test keeps a triggerer that SetListener passed over from being armed through a
    // clickable it shares with another.
    for (EffectTriggerer& triggerer : effectTriggerers)
        if (triggerer.clickable.Get() == sender.Get() && triggerer.particleSystemPrefab)
            triggerer.armed = true;
    FinishEffects(sender.Get());
}

void MWCBrisko1RainbowColor::FinishEffects(const MWBehaviour* surface) {
    // The effects stay where the finger was and go once their particles have died.
    std::erase_if(effects, [&](const Effect& effect) {
        // A null surface matches every effect, which is how disabling lets them all go.
        if (surface && effect.clickable.Get() != surface)
            return false;
        if (effect.particleSystem)
            if (Ref<MWCBrisko1DestroyDeadPS> remover = effect.particleSystem->Owner().Get<MWCBrisko1DestroyDeadPS>())
                remover->StartCheck();
        return true;
    });
}

void MWCBrisko1RainbowColor::Spawn(EffectTriggerer& triggerer, Vec2 position) {
    // At or right of colorEnd nothing spawns: with it at x = 4, a hold at 4 is refused and one at
    // 3.9 draws. The triggerer stays armed, so sliding back left still starts an effect.
    if (triggerer.colorEnd && position.x >= triggerer.colorEnd->Position().x)
        return;
    Engine::SceneObject* copy =
        Engine::SceneObject::Instantiate(*triggerer.particleSystemPrefab, triggerer.particleSystemParent.Get());
    // A failed copy also leaves the triggerer armed, and the next hold tries again.
    if (!copy)
        return;
    copy->SetActive(true);
    copy->GetTransform().SetParent(triggerer.particleSystemParent.Get());
    copy->GetTransform().SetPosition({position.x, position.y, 0});
    effects.push_back({triggerer.clickable, Ref<Engine::Transform>(&copy->GetTransform())});
    triggerer.armed = false;
}

void MWCBrisko1RainbowColor::ClearTrails() {
    for (const Ref<Engine::TrailRenderer>& trail : rainbow.onFinishResetTrails)
        if (trail)
            trail->Clear();
}

Routine MWCBrisko1RainbowColor::FadeInRoutine() {
    const Color c = rainbow.spriteRenderer->GetColor();
    // Hidden at once, or the sprite would show in its old colour while fadeInDelay runs.
    rainbow.spriteRenderer->SetColor({c.r, c.g, c.b, 0});
    auto faded = Finished(ColorTo(rainbow.spriteRenderer, {c.r, c.g, c.b, 0}, {c.r, c.g, c.b, 1},
                                  rainbow.fadeInDuration, rainbow.fadeInDelay));
    co_await faded;
    ClearTrails();
}

Routine MWCBrisko1RainbowColor::FadeOutRoutine() {
    if (!rainbow.spriteRenderer)
        co_return;
    // Only red, green and blue are used from here; alpha may already be 0 because of the fade-in,
    // so the fade is given 1 and 0 outright.
    const Color c = rainbow.spriteRenderer->GetColor();
    auto faded = Finished(ColorTo(rainbow.spriteRenderer, {c.r, c.g, c.b, 1}, {c.r, c.g, c.b, 0},
                                  rainbow.fadeOutDuration, rainbow.fadeOutDelay));
    co_await faded;
    co_await Seconds(rainbow.afterFadeOutDuration);
    // Kept last, since being disabled runs WhenDisabled, which stops this routine and cleans up
    // the trails and effects.
    SetActive(false);
}

MW_STRUCT(Rainbow, spriteRenderer, fadeInDelay, fadeInDuration, onFinishResetTrails, fadeOutDelay, fadeOutDuration,
          afterFadeOutDuration);
MW_STRUCT(EffectTriggerer, name, clickable, particleSystemPrefab, particleSystemParent, colorEnd);

MW_COMPONENT(MWCBrisko1RainbowColor, MWCBrisko1Color, rainbow, effectTriggerers);

} // namespace Mirrowen::Locations
