/*
 * Fills the balloon that waits below the target and lets it go. A balloon found at start or
 * reported by the spawner is made limp and still; a tap then starts two tweens and a colour fade
 * on it, and the end of the turning tween calls SetFreeBalloon, which gives it physics, string and
 * upward pull and moves it out from under the target. The hold in busy spans the filling, from the
 * tap to the end of SetFreeBalloon.
 */
#include "locations/hospital/hall/balloon_tank.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {

// The limp look and the swelling are put on the object that carries the sprites, not on the
// balloon's own transform. Empty when the balloon has no sprites.
Ref<Engine::SceneObject> SpriteObject(const MWDraggableObject& balloon) {
    if (Ref<MWSprites> sprites = balloon.Sprites())
        return Ref<Engine::SceneObject>(&sprites->Owner());
    return {};
}

void SetSimulated(MWDraggableObject& balloon, bool on) {
    if (Ref<Core::MWPhysics> physics = balloon.Physics())
        physics->SetSimulated(on);
}

} // namespace

void MWCBalloonTank::WhenStarted() {
    clickable = GetInChildren<MWClickableObject>();
    spawner = GetInChildren<Core::MWConstantSpawner>();
    // A save taken while a balloon filled may have kept the tap area shut: the tank takes taps again with the room.
    if (clickable)
        if (Ref<Engine::Collider2D> area = clickable->EventCollider())
            area->SetEnabled(true);
    SetKnob(false);
    // A balloon already on the nozzle gets the same limp look as one the spawner brings later.
    if (Ref<MWDraggableObject> waiting = Waiting())
        HandleDraggableSpawned(waiting);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBalloonTank::HandlePointerDown>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBalloonTank::HandleDraggableSpawned>(this);
    if (sound) {
        const Engine::Transform& t = GetTransform();
        const Engine::Component* at = this;
        if (t.ChildCount() > 0)
            at = t.Child(0);
        aud = BorrowSound(*this, sound, {.at = at});
        if (aud)
            aud->SetIs3D(true);
    }
}

// Searched for at each call instead of being remembered, so a balloon that has left the target is
// not returned.
Ref<MWDraggableObject> MWCBalloonTank::Waiting() const {
    if (!target)
        return {};
    return target->Owner().GetInChildren<MWDraggableObject>();
}

void MWCBalloonTank::HandleDraggableSpawned(Ref<MWDraggableObject> balloon) {
    Engine::StartRoutine(*this, SetSimulate(), "SetSimulate");
    const Ref<Engine::SceneObject> pictures = SpriteObject(*balloon);
    if (!pictures)
        return;
    Engine::Transform& t = pictures->GetTransform();
    t.SetLocalEulerAngles({0, 0, startRot});
    if (Ref<Engine::SpriteRenderer> renderer = pictures->GetInChildren<Engine::SpriteRenderer>(true))
        renderer->SetColor(LimpColor);
    t.SetLocalScale(LimpScale);
}

Routine MWCBalloonTank::SetSimulate() {
    // Waiting for the end of the frame lets this have the last word over anything that switches
    // physics or string on earlier in the frame. The balloon is looked up after the wait, as it
    // may have changed.
    co_await Engine::EndOfFrame();
    if (!target)
        co_return;
    if (Ref<MWDraggableObject> waiting = Waiting())
        SetSimulated(*waiting, false);
    if (Ref<Engine::LineRenderer> string = target->Owner().GetInChildren<Engine::LineRenderer>())
        string->Owner().SetActive(false);
}

void MWCBalloonTank::HandlePointerDown() {
    const Ref<MWDraggableObject> balloon = Waiting();
    if (!balloon)
        return;
    SetKnob(true);
    PlaySound();
    PlayOnce(*this, sound, {.at = this});
    // Shuts the tap area, so a second tap cannot start the tweens again on the same balloon.
    if (clickable)
        if (Ref<Engine::Collider2D> area = clickable->EventCollider())
            busy = Hold(*area);
    SetSimulated(*balloon, false);
    const Ref<Engine::SceneObject> pictures = SpriteObject(*balloon);
    // Without pictures there is no tween to call SetFreeBalloon at its end, so it is called at
    // once; otherwise the tap area would stay shut.
    if (!pictures) {
        SetFreeBalloon();
        return;
    }
    Tween::Scale(*pictures, {1, 1, 1}, InflateTime).Ease(Engine::Ease::OutElastic);
    sr = target->Owner().GetInChildren<Engine::SpriteRenderer>();
    if (sr)
        fade.Restart(this, YSetColor(sr));
    // Both tweens last InflateTime, but the callback hangs on this one alone, so the balloon is
    // freed once. OutElastic swings past the final value before settling on it.
    Tween::Turn(*pictures, {0, 0, 0}, InflateTime).Ease(Engine::Ease::OutElastic).OnComplete(Owner(), "SetFreeBalloon");
}

// Fades in 1 / 4 = 0.25 seconds, long before the two seconds of swelling are over. From a red of
// 0.85, half way gives 0.85 + 0.15 * 0.5 = 0.925. The caller passes a renderer that exists; the
// loop ends if it vanishes later.
Routine MWCBalloonTank::YSetColor(Ref<Engine::SpriteRenderer> renderer) {
    const Color start = renderer->GetColor();
    const Color white = Color::White();
    float progress = 0;
    while (renderer) {
        progress = std::clamp(progress + FadeSpeed * Engine::DeltaTime(), 0.f, 1.f);
        renderer->SetColor(Color{start.r + (white.r - start.r) * progress, start.g + (white.g - start.g) * progress,
                                 start.b + (white.b - start.b) * progress, start.a + (white.a - start.a) * progress});
        if (progress >= 1)
            co_return;
        co_await NextFrame();
    }
}

void MWCBalloonTank::SetFreeBalloon() {
    SetKnob(false);
    sr = nullptr;
    StopSound();
    if (const Ref<MWDraggableObject> balloon = Waiting()) {
        SetSimulated(*balloon, true);
        // The search must include inactive objects, because SetSimulate has switched the string's
        // object off.
        if (Ref<Engine::LineRenderer> string = balloon->Owner().GetInChildren<Engine::LineRenderer>(true)) {
            string->SetEnabled(true);
            string->Owner().SetActive(true);
            string->SetWidth(StringWidth, StringWidth);
            string->startColor = Color::White();
            string->endColor = Color::White();
        }
        if (Ref<Core::MWPhysics> physics = balloon->Physics()) {
            if (Ref<Engine::Collider2D> drag = physics->DraggableCollider())
                drag->SetEnabled(true);
            if (Ref<Engine::Collider2D> support = physics->SupportCollider())
                support->SetEnabled(false);
        }
        // From here on Waiting no longer finds this balloon, so the steps below work through the
        // local reference.
        balloon->GetTransform().SetParent(GetTransform().Parent(), true);
        // Sets white outright, so the final colour does not depend on how far the fade has come.
        if (const Ref<Engine::SceneObject> pictures = SpriteObject(*balloon))
            if (Ref<Engine::SpriteRenderer> renderer = pictures->GetInChildren<Engine::SpriteRenderer>(true))
                renderer->SetColor(Color::White());
        if (Ref<Core::MWPhysics> physics = balloon->Physics())
            if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D()) {
                // Gravity moves only a dynamic body, and the negative scale makes it pull upwards.
                body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
                body->SetGravityScale(RiseGravity);
            }
        balloon->GetTransform().SetParent(nullptr, true);
    }
    // Stands outside the balloon's branch, so the tank takes taps again even when no balloon was
    // found.
    busy.Release();
}

void MWCBalloonTank::SetKnob(bool open) {
    if (Engine::SceneObject* k = knob2)
        k->SetActive(open);
    if (Engine::SceneObject* k = knob1)
        k->SetActive(!open);
}

void MWCBalloonTank::PlaySound() {
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCBalloonTank::StopSound() {
    if (aud)
        aud->Stop();
}

MW_REGISTER(MWCBalloonTank, MWBehaviour) {
    MW_FIELDS(MWCBalloonTank, target, sound, startRot, knob1, knob2);
    // The turning tween in HandlePointerDown names this operation by its string, so the two must
    // be changed together.
    type.Operation<&MWCBalloonTank::SetFreeBalloon>("SetFreeBalloon");
    type.Operation<&MWCBalloonTank::SetKnob>("SetKnob");
    type.Operation<&MWCBalloonTank::PlaySound>("PlaySound");
    type.Operation<&MWCBalloonTank::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
