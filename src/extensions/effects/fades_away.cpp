/*
 * Runs one fade at a time as a routine in a slot, started and stopped by events of the draggable
 * it serves. Start, press, release and socket handlers decide whether to call Fade or StopFade,
 * and isFading is the shared gate that drops a request while another fade waits or runs. YFade
 * then waits, lowers the alpha frame by frame, takes the thing out of its socket and destroys the
 * draggable. The draggable's destroy event leads to Pooled, which makes the renderers opaque
 * again.
 */
#include "extensions/effects/fades_away.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

// The handlers are added only once draggable is known, so they use it without a check. Without one
// the component switches itself off and hears nothing.
void MWEFadeObject::WhenStarted() {
    if (!draggable)
        Fill(draggable);
    if (!draggable) {
        SetEnabled(false);
        return;
    }
    // Heard directly, so that they act while the component is disabled too.
    draggable->OnPointerUp.Add<&MWEFadeObject::Released>(this);
    draggable->OnPointerDown.Add<&MWEFadeObject::Pressed>(this);
    draggable->OnOverSocketRecieve.Add<&MWEFadeObject::Received>(this);
    draggable->OnRemovedFromSocket.Add<&MWEFadeObject::Removed>(this);
    draggable->OnDestroyEvent.Add<&MWEFadeObject::Pooled>(this);
    sprites = draggable->GetInChildren<Core::MWSprites>(true);
    if (fadeOnStart)
        StartFade();
}

void MWEFadeObject::WhenDisabled() {
    // A fade cut short leaves the thing free to fade again.
    StopFade();
}

// The routine reads members of this object, so it must not outlive it.
void MWEFadeObject::WhenDestroyed() {
    fade.Stop();
}

void MWEFadeObject::StartFade() {
    if (!IsDestroyed() && Owner().ActiveInHierarchy())
        Fade(-1, -1, false);
}

// Colours already lowered stay as they are; Pressed follows this with ResetColors for that reason.
void MWEFadeObject::StopFade() {
    isFading = false;
    fade.Stop();
}

// A negative delay or duration stands for the component's own value, while zero counts as given.
// StartFade passes -1 and -1, so with the defaults it waits 2 seconds and fades for 2; a socket
// rule with fadeTime 0 skips the alpha loop and removes the thing right after its delay.
void MWEFadeObject::Fade(float delay, float duration, bool disableColliders) {
    if (isFading || !Owner().ActiveInHierarchy())
        return;
    isFading = true;
    fade.Restart(this, YFade(delay < 0 ? fadeDelayTime : delay, duration < 0 ? fadeTime : duration, disableColliders));
}

Engine::Routine MWEFadeObject::YFade(float delay, float duration, bool disableColliders) {
    co_await Engine::Seconds(delay);
    Ref<Core::MWPhysics> physics = draggable->Physics();
    if (disableOnFade && physics)
        physics->SetSimulated(false);
    if (disableColliders)
        SetColliders(false);
    const float end = Engine::Time() + duration;
    while (Engine::Time() < end) {
        // Without sprites, or without a main sprite, the loop still runs its full length, so the
        // removal comes at the same time.
        if (sprites)
            if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite()) {
                const Engine::Color c = main->GetColor();
                // Divided by the component's fadeTime, not by duration: with fadeTime 2 and a rule
                // of 1 second the alpha starts at 0.5 and runs to 0.
                const float alpha = (end - Engine::Time()) / fadeTime;
                // The renderers take the main sprite's red, green and blue along with the new
                // alpha.
                for (const Ref<Engine::SpriteRenderer>& r : sprites->Renderers())
                    if (r)
                        r->SetColor({c.r, c.g, c.b, alpha});
            }
        co_await Engine::NextFrame();
    }
    isFading = false;
    Ref<Core::MWDraggableObject> d = draggable;
    Engine::Transform* parent = d->GetTransform().Parent();
    // Only a socket on the direct parent counts here. It lets go of the thing before the thing is
    // destroyed.
    Ref<Core::MWSocket> holder = parent ? parent->Owner().Get<Core::MWSocket>() : nullptr;
    if (holder)
        holder->Remove(*d);
    d->DestroyMe();
    // Undoes what was switched off above, so that the thing has its body and colliders when it is
    // used again.
    if (disableOnFade && physics)
        physics->SetSimulated(true);
    if (disableColliders)
        SetColliders(true);
    ResetColors();
}

void MWEFadeObject::SetColliders(bool on) {
    for (const Ref<Engine::Collider2D>& c : draggable->Owner().GetAllInChildren<Engine::Collider2D>(true))
        c->SetEnabled(on);
}

void MWEFadeObject::ResetColors() {
    if (sprites)
        sprites->ResetColors();
}

// fadeOnClick wins over stopOnClick when both are set. The colours are reset in either case, also
// when neither is set.
void MWEFadeObject::Pressed(Ref<Core::MWBehaviour>, Engine::Vec2) {
    if (!Owner().ActiveInHierarchy())
        return;
    if (fadeOnClick)
        StartFade();
    else if (stopOnClick)
        StopFade();
    ResetColors();
}

void MWEFadeObject::Released(Ref<Core::MWBehaviour>, Engine::Vec2) {
    if (Owner().ActiveInHierarchy() && !hasSocket && fadeOnClick && fadeOnStart)
        StartFade();
}

// The first rule with the socket's tag decides and later ones are not looked at; with no match a
// running fade goes on.
void MWEFadeObject::Received(Ref<Core::MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || !Owner().ActiveInHierarchy())
        return;
    for (const mySockets& rule : inSocketFade) {
        if (rule.tag.name != socket->socketTag.name)
            continue;
        hasSocket = true;
        // Needed before Fade, which would ignore the rule's times while an earlier fade is still
        // marked as running.
        StopFade();
        if (!rule.noFade)
            Fade(rule.fadeDelayTime, rule.fadeTime, rule.disableColliders);
        return;
    }
}

// Complements Released: with fadeOnStart alone, leaving a socket starts the fade again, while with
// fadeOnClick as well, letting go does.
void MWEFadeObject::Removed(Ref<Core::MWBehaviour>, Ref<Core::MWSocket>) {
    if (Owner().ActiveInHierarchy() && fadeOnStart && !fadeOnClick)
        StartFade();
}

void MWEFadeObject::Pooled(Ref<Core::MWBehaviour>) {
    for (const Ref<Engine::SpriteRenderer>& r : draggable->Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
        Engine::Color c = r->GetColor();
        c.a = 1;
        r->SetColor(c);
        r->SetEnabled(true);
    }
    // Back in the pool it must be able to fade again.
    StopFade();
}

MW_REGISTER(MWEFadeObject::mySockets, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEFadeObject+mySockets");
    using S = MWEFadeObject::mySockets;
    MW_FIELDS(S, tag, fadeDelayTime, fadeTime, noFade, disableColliders);
}
MW_REGISTER(MWEFadeObject, Core::MWInteractive) {
    using T = MWEFadeObject;
    MW_FIELDS(T, draggable, fadeDelayTime, fadeTime, fadeOnStart, fadeOnClick, stopOnClick, disableOnFade,
              inSocketFade);
    type.Operation<&T::StartFade>("StartFade");
    type.Operation<&T::StopFade>("StopFade");
}

} // namespace Mirrowen::Extensions
