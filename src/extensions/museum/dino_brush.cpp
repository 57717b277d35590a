/*
 * Animates a brush and cleans a bone in steps while the pointer holds the brush over it. The hold
 * event starts two routines side by side, one that cleans at intervals and one that sweeps the
 * picture, and hasBeenCalled keeps later hold events from starting them again. Brushing ends when
 * the bone is gone or clean, when a hold finds no bone, or when the pointer is released. Those
 * ways all go through StopBrushing, which restores the angles taken at the start.
 */
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/mechanisms/point_test.hpp"
#include "extensions/museum/dig_tools.hpp"
#include "extensions/museum/dino_bone.hpp"

namespace Mirrowen::Extensions {

Engine::Transform* MWEBrushForDinos::Picture() const {
    Ref<Engine::SpriteRenderer> picture;
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            picture = sprites->MainSprite();
    // The child renderer is only a fallback for a brush without a draggable or without a main
    // sprite; callers must still expect null.
    if (!picture)
        picture = GetInChildren<Engine::SpriteRenderer>(true);
    return picture ? &picture->GetTransform() : nullptr;
}

void MWEBrushForDinos::WhenStarted() {
    if (Engine::Transform* p = Picture())
        defaultRotation = p->LocalEulerAngles();
    hasBeenCalled = false;
}

void MWEBrushForDinos::PlayParticles(bool play) {
    if (const Ref<Engine::ParticleSystem> dust = GetInChildren<Engine::ParticleSystem>(true)) {
        if (play)
            dust->Play();
        else
            dust->Stop();
    }
}

void MWEBrushForDinos::StopBrushing() {
    // Routines stop before the angles are restored, or a running Turn could go on writing its own
    // angles over them.
    StopAllRoutines();
    if (Engine::Transform* p = Picture())
        p->SetLocalEulerAngles(defaultRotation);
    PlayParticles(false);
}

void MWEBrushForDinos::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // The test point is the brush's own position, not the pointer position passed in.
    const Ref<MWEDinoBones> bone = FirstAt<MWEDinoBones>(WorldPosition(), Engine::NameToLayer("L_INTERACTIVE"));
    if (bone) {
        if (bone->IsClean() || hasBeenCalled)
            return;
        PlayParticles(true);
        hasBeenCalled = true;
        Engine::StartRoutine(*this, Cleaning(bone));
        Engine::StartRoutine(*this, Sweeping());
        return;
    }
    hasBeenCalled = false;
    StopBrushing();
}

// Let go while cleaning, it starts again only once it has been off the bone.
void MWEBrushForDinos::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopBrushing();
}

Engine::Routine MWEBrushForDinos::Cleaning(Ref<MWEDinoBones> bone) {
    for (;;) {
        if (!bone || bone->IsClean()) {
            hasBeenCalled = false;
            StopBrushing();
            co_return;
        }
        // The wait comes first, so a bone gets its first stroke only after animSpeed seconds, and
        // it is checked again since it may be gone by then.
        co_await Engine::Seconds(animSpeed);
        if (bone)
            bone->CleaningWithBrush();
    }
}

Engine::Routine MWEBrushForDinos::Sweeping() {
    while (hasBeenCalled) {
        // The three legs add up to no turn (45 - 90 + 45 = 0) in about one second, so the swing
        // does not drift from cycle to cycle.
        co_await Turn(0.25f, 45);
        PlayOnce(*this, brushingSound, {.at = this});
        co_await Turn(0.5f, -90);
        PlayOnce(*this, brushingSound, {.at = this});
        co_await Turn(0.25f, 45);
    }
}

// One leg of the sweep: the picture's angles blended towards themselves turned by byZ, one step a frame.
Engine::Routine MWEBrushForDinos::Turn(float seconds, float byZ) {
    Engine::Transform* picture = Picture();
    if (!picture) {
        // A leg without a picture still takes its time; otherwise the loop in Sweeping would run
        // on without ever waiting.
        co_await Engine::Seconds(seconds);
        co_return;
    }
    const Vec3 from = picture->LocalEulerAngles();
    const Vec3 to = from + Vec3{0, 0, byZ};
    float left = seconds;
    for (;;) {
        // Time is taken off before the first step: with a 0.25 s leg and 0.05 s frames, the first
        // blend is 1 - 0.2 / 0.25 = 0.2.
        left -= Engine::DeltaTime();
        if (left <= 0)
            break;
        if (Engine::Transform* p = Picture())
            p->SetLocalEulerAngles(Engine::Slerp(from, to, 1 - left / seconds));
        co_await Engine::NextFrame();
    }
    if (Engine::Transform* p = Picture())
        p->SetLocalEulerAngles(to);
}

MW_COMPONENT(MWEBrushForDinos, Core::MWInteractive, brushingSound, hasBeenCalled, animSpeed, defaultRotation);

} // namespace Mirrowen::Extensions
