/*
 * Starts an effect and a sound when the object is held over a socket with the head tag, and turns
 * the first sprite renderer to face it. effectIsPlaying marks the visit: the first hold sets it,
 * and leaving the socket or lifting the finger clears it, so further holds only update the facing.
 * ac is a borrowed looping player or the latest one-shot, depending on soundLoop.
 */
#include "extensions/toolkit/over_the_head.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWEOnOverHeadFlippingObjects::WhenStarted() {
    if (psInst)
        blowingEffect = psInst->ParticleSystem();
    if (sound) {
        ac = Core::BorrowSound(*this, sound, {.keep = true});
        if (ac)
            ac->SetLoop(soundLoop);
    }
}

// Nothing of it is saved: a save or a load silences it.
void MWEOnOverHeadFlippingObjects::WhenSaving() {
    // Before the start, ac is not yet set and the effect of psInst not yet taken over, so there is
    // nothing to stop.
    if (HasStarted())
        StopAll();
}
void MWEOnOverHeadFlippingObjects::WhenLoading() {
    if (HasStarted())
        StopAll();
}

void MWEOnOverHeadFlippingObjects::StopAll() {
    if (ac && ac->IsPlaying())
        ac->Stop();
    if (blowingEffect && blowingEffect->IsPlaying())
        blowingEffect->Stop();
}

void MWEOnOverHeadFlippingObjects::SetFirstRendererScale(Engine::Vec3 scale) {
    if (Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true))
        r->GetTransform().SetLocalScale(scale);
}

void MWEOnOverHeadFlippingObjects::OnOverSocketHold(Ref<Core::MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != headSocket.socketTag.name)
        return;
    if (!effectIsPlaying) {
        if (blowingEffect) {
            blowingEffect->Play();
            OnPlayParticleSystem(Ref<Core::MWBehaviour>(this));
        }
        if (sound) {
            // A one-shot gets its player from PlayOnce at each visit, and ac keeps it so that
            // OnPointerUp can cut it short. A loop reuses the player set up at the start.
            if (!soundLoop)
                ac = Core::PlayOnce(*this, sound);
            else if (ac && !ac->IsPlaying())
                ac->Play();
        }
        effectIsPlaying = true;
    }
    const bool right = WorldPositionX() > socket->WorldPositionX();
    // The sprite is mirrored when exactly one of right and flipIt is true: right of the socket
    // with flipIt off gives -1, with flipIt on gives 1.
    SetFirstRendererScale(right != flipIt ? Engine::Vec3{-1, 1, 1} : Engine::Vec3{1, 1, 1});
}

void MWEOnOverHeadFlippingObjects::OnOverSocketExit(Ref<Core::MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != headSocket.socketTag.name)
        return;
    effectIsPlaying = false;
    if (blowingEffect)
        blowingEffect->Stop();
    // Only a loop is stopped on leaving; a one-shot plays to its end unless the finger lifts.
    if (soundLoop && ac && ac->IsPlaying())
        ac->Stop();
}

void MWEOnOverHeadFlippingObjects::OnOverSocketRecieve(Ref<Core::MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!forcedPositionInHand || !socket)
        return;
    // The thing to mirror is looked up below the socket, not taken to be this object. Sockets with
    // neither hand tag leave its scale alone.
    Ref<Core::MWDraggableObject> d = socket->GetInChildren<Core::MWDraggableObject>(true);
    if (!d)
        return;
    if (socket->socketTag.name == leftHand.socketTag.name)
        d->SetScale({-1, 1});
    else if (socket->socketTag.name == rightHand.socketTag.name)
        d->SetScale({1, 1});
}

void MWEOnOverHeadFlippingObjects::OnPointerUp(Ref<Core::MWBehaviour>, Engine::Vec2) {
    if (resetScaleOnMouseUp)
        SetFirstRendererScale({1, 1, 1});
    if (blowingEffect)
        blowingEffect->Stop();
    if (ac)
        ac->Stop();
    effectIsPlaying = false;
}

MW_REGISTER(MWEOnOverHeadFlippingObjects, Core::MWInteractive) {
    using T = MWEOnOverHeadFlippingObjects;
    MW_FIELDS(T, resetScaleOnMouseUp, blowingEffect, psInst, headSocket, flipIt, soundLoop, sound, forcedPositionInHand,
              leftHand, rightHand)
    type.Event<&T::OnPlayParticleSystem>("OnPlayParticleSystem");
}

} // namespace Mirrowen::Extensions
