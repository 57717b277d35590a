/*
 * Runs an effect and a sound while the tool is held over the head's socket, and mirrors its sprite
 * to suit the side it is on. OnOverSocketHold starts both and updates the direction; leaving the
 * socket, letting go, saving and loading all end in StopEffect. effectOn remembers whether the
 * start has been made, so repeated hold events do not restart it.
 */
#include "extensions/household/mwe_on_over_head_flipping_objects.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEOnOverHeadFlippingObjects::WhenStarted() {
    if (sound)
        if (Core::MWSoundManager* manager = Core::MWSoundManager::Instance.Get()) {
            audio = manager->AllocForCustomUse(sound, true, true, &GetTransform());
            if (audio)
                audio->SetLoop(soundLoop);
        }
    Engine::StartRoutine(*this, Begin());
}

// The save hooks join a frame later, once the room's own objects have joined theirs.
Engine::Routine MWEOnOverHeadFlippingObjects::Begin() {
    co_await Engine::NextFrame();
    Core::MWSharingHooks::onBeforeSave.Add<&MWEOnOverHeadFlippingObjects::StopEffect>(this);
    Core::MWSharingHooks::onBeforeLoad.Add<&MWEOnOverHeadFlippingObjects::StopEffect>(this);
    hooked = true;
}

void MWEOnOverHeadFlippingObjects::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // An object destroyed before Begin got past its one-frame wait never joined the hooks, so
    // there is nothing to remove.
    if (hooked) {
        Core::MWSharingHooks::onBeforeSave.Remove<&MWEOnOverHeadFlippingObjects::StopEffect>(this);
        Core::MWSharingHooks::onBeforeLoad.Remove<&MWEOnOverHeadFlippingObjects::StopEffect>(this);
    }
}

// x is a sign, not a size. The absolute value keeps the width and makes repeated calls harmless: a
// scale of -0.8 becomes 0.8 with x 1, and stays -0.8 with x -1.
void MWEOnOverHeadFlippingObjects::SetSpriteScaleX(float x) {
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWSprites> s = d->Sprites()) {
            const Vec2 scale = s->Scale();
            s->SetScale({x * std::abs(scale.x), scale.y});
        }
}

void MWEOnOverHeadFlippingObjects::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Sockets are compared by tag name, so any socket with the head's tag will do, not one
    // particular object.
    if (!socket || socket->socketTag.name != headSocket.socketTag.name)
        return;
    if (!effectOn) {
        effectOn = true;
        if (psInst)
            psInst->Play();
        if (audio)
            audio->Play();
    }
    // Works as an exclusive or: right of the head gives -1 and left gives 1, and flipIt swaps the
    // two. Exactly level with the head counts as left.
    const bool right = WorldPositionX() > socket->WorldPositionX();
    SetSpriteScaleX(right != flipIt ? -1.f : 1.f);
}

// Can be called when nothing is running, as on a save with the tool lying idle; it then just
// leaves everything off.
void MWEOnOverHeadFlippingObjects::StopEffect() {
    effectOn = false;
    if (psInst)
        psInst->Stop();
    if (audio && audio->IsPlaying())
        audio->Stop();
}

void MWEOnOverHeadFlippingObjects::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Without resetScaleOnMouseUp the tool keeps the direction it last had over the head.
    if (resetScaleOnMouseUp)
        SetSpriteScaleX(1);
    StopEffect();
}

void MWEOnOverHeadFlippingObjects::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == headSocket.socketTag.name)
        StopEffect();
}

void MWEOnOverHeadFlippingObjects::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!forcedPositionInHand || !socket)
        return;
    // The left hand is tested first; a socket with neither hand's tag leaves the mirroring as it
    // is.
    if (socket->socketTag.name == leftHand.socketTag.name)
        SetSpriteScaleX(-1);
    else if (socket->socketTag.name == rightHand.socketTag.name)
        SetSpriteScaleX(1);
}

MW_REGISTER(MWEOnOverHeadFlippingObjects, Core::MWInteractive) {
    using T = MWEOnOverHeadFlippingObjects;
    type.Fields<&T::headSocket, &T::flipIt, &T::soundLoop, &T::sound, &T::psInst, &T::resetScaleOnMouseUp,
                &T::forcedPositionInHand, &T::leftHand, &T::rightHand>("headSocket", "flipIt", "soundLoop", "sound",
                                                                       "psInst", "resetScaleOnMouseUp",
                                                                       "forcedPositionInHand", "leftHand", "rightHand");
}

} // namespace Mirrowen::Extensions
