/*
 * Swaps a closed capsule for its toy and times how long the open toy stays. WhenEnabled finds the
 * draggable and the physics, subscribes to the draggable, and leaves the pictures to DoAfterLoad a
 * moment later. Tapped opens the capsule and schedules DestroyGO. When the draggable is destroyed,
 * DraggableDestroyed cancels the pending calls, unsubscribes and clears isSubscribed, so that the
 * next enabling wires the capsule again. isToy carries the state between these steps and is saved
 * with the object.
 */
#include "extensions/toys/ball_with_toy.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/effects/fades_away.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

namespace {

void Show(const Ref<Engine::SpriteRenderer>& r, bool shown) {
    if (r)
        r->Owner().SetActive(shown);
}

} // namespace

// The handlers are removed before they are added, so binding twice still leaves one of each. With
// Subscribe false the removal is all that happens.
template <bool Subscribe>
void MWEBallWithToy::Bind() {
    using Self = MWEBallWithToy;
    if (selfDrag) {
        selfDrag->OnDestroyEvent.Remove<&Self::DraggableDestroyed>(this);
        selfDrag->OnTapped.Remove<&Self::Tapped>(this);
    }
    if constexpr (Subscribe) {
        if (selfDrag) {
            selfDrag->OnDestroyEvent.Add<&Self::DraggableDestroyed>(this);
            selfDrag->OnTapped.Add<&Self::Tapped>(this);
        }
    }
}

void MWEBallWithToy::WhenEnabled() {
    // With ballLifeTime false nothing is subscribed, so a tap on the draggable does not open the
    // capsule.
    if (!isSubscribed && ballLifeTime) {
        Fill(selfDrag);
        Fill(physics);
        Bind<true>();
        isSubscribed = true;
    }
    Engine::Invoke(*this, "DoAfterLoad", 0.1f);
}

void MWEBallWithToy::WhenStarted() {
    // isToy is not looked at here: an open capsule gets its toy picture back from DoAfterLoad.
    Show(toySprite, false);
}

// A load reaches the ball only while it listens to its draggable.
void MWEBallWithToy::WhenLoaded() {
    if (isSubscribed)
        Engine::Invoke(*this, "DoAfterLoad", 0.2f);
}

void MWEBallWithToy::SetToBall() {
    isToy = false;
    Show(mainSprite, true);
    Show(toySprite, false);
}

void MWEBallWithToy::SetToToy() {
    isToy = true;
    Show(mainSprite, false);
    Show(toySprite, true);
}

void MWEBallWithToy::FitColliders() {
    // A capsule packed into a suitcase has its boxes as the suitcase set them; the suitcase gives them back. One
    // hidden in a spawner's pool draws nothing to fit them to: it keeps them.
    if (!physics || GetInParent<MWEScannedSuitcase>(true) || !Owner().ActiveInHierarchy())
        return;
    const Ref<Engine::Collider2D> drag = physics->DraggableCollider();
    const Ref<Engine::Collider2D> support = physics->SupportCollider();
    if (drag && drag->Enabled() && support && support->Enabled()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

void MWEBallWithToy::DoAfterLoad() {
    if (isToy) {
        Show(toySprite, true);
        // Dropping the pending calls first leaves a single DestroyGO, counted in full from now:
        // run 0.1 s after enabling with a duration of 90, it removes the toy at 90.1 s.
        Engine::CancelInvoke(*this);
        Engine::Invoke(*this, "DestroyGO", duration);
    } else {
        Show(mainSprite, true);
    }
    FitColliders();
}

void MWEBallWithToy::Tapped(Ref<MWBehaviour>, Vec2) {
    if (isToy)
        return;
    isToy = true;
    if (ips && ips->ParticleSystem())
        ips->ParticleSystem()->Play();
    // A tap in the first 0.1 s finds DoAfterLoad still pending. The cancelling has to come before
    // DestroyGO is scheduled below, or it would drop that call too.
    Engine::CancelInvoke(*this);
    if (selfDrag)
        selfDrag->OnTapped.Remove<&MWEBallWithToy::Tapped>(this);
    PlayOnce(*this, sound);
    Show(mainSprite, false);
    Show(toySprite, true);
    FitColliders();
    if (physics)
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider()) {
            // The material is cleared first, so a toy whose picture is not ballSprite ends up with
            // none.
            support->SetSharedMaterial(nullptr);
            if (toySprite && ballSprite && toySprite->GetSprite() == ballSprite)
                support->SetSharedMaterial(ballMat);
        }
    Engine::Invoke(*this, "DestroyGO", duration);
    if (selfDrag && selfDrag->Sprites())
        selfDrag->Sprites()->SetMainSprite(toySprite);
}

void MWEBallWithToy::DestroyGO() {
    if (Ref<MWEFadeObject> fade = Get<MWEFadeObject>())
        fade->StartFade();
    else if (selfDrag)
        selfDrag->DestroyMe();
    else
        DestroyMe();
}

void MWEBallWithToy::DraggableDestroyed(Ref<MWBehaviour>) {
    // Undoes the change of main sprite made in Tapped, so the draggable refers to the ball's
    // picture again.
    if (selfDrag && selfDrag->Sprites())
        selfDrag->Sprites()->SetMainSprite(mainSprite);
    Engine::CancelInvoke(*this);
    Bind<false>();
    // isToy is kept as it is: a capsule destroyed while open shows its toy until SetToBall is
    // called.
    if (isToy)
        SetToToy();
    else
        SetToBall();
    FitColliders();
    if (physics)
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetSharedMaterial(nullptr);
    isSubscribed = false;
}

MW_REGISTER(MWEBallWithToy, Core::MWBehaviour) {
    using T = MWEBallWithToy;
    // isSubscribed is working state: a loaded capsule wires itself again.
    MW_FIELDS(T, ballMat, sound, duration, ballLifeTime, ips, ballSprite, mainSprite, toySprite, isToy, selfDrag,
              physics);
    // DoAfterLoad and DestroyGO are also the names given to Invoke above, so a rename has to
    // change both places.
    type.Operation<&T::SetToBall>("SetToBall");
    type.Operation<&T::SetToToy>("SetToToy");
    type.Operation<&T::DoAfterLoad>("DoAfterLoad");
    type.Operation<&T::DestroyGO>("DestroyGO");
}

} // namespace Mirrowen::Extensions
