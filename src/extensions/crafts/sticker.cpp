/*
 * Sticks a released sticker to a doll's face. The socket callbacks remember which socket the
 * sticker is over, and the release uses that to find the doll, its make-up renderer and the side
 * of the face. Apply then clears the stickers that conflict, attaches this one mirrored for its
 * side, freezes its physics and tells listeners.
 */
#include "extensions/crafts/sticker.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr int StickerOrder = 110;
}

void MWESticker::WhenStarted() {
    // The sprites act as a condition here: without them the component disables itself before any
    // sound or effect is set up.
    sprites = GetInChildren<Core::MWSprites>(true);
    if (!sprites) {
        SetEnabled(false);
        return;
    }
    if (sound)
        soundController = BorrowSound(*this, sound, {.keep = true});
    if (!effect)
        effect = Get<MWEInstantiateParticleSystem>();
}

void MWESticker::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    currentSocket = socket;
}

void MWESticker::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    currentSocket = {};
}

void MWESticker::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!currentSocket || currentSocket->socketTag.name != myTag.name)
        return;
    const Ref<MWECharacterController> doll = currentSocket->GetInParent<MWECharacterController>(true);
    const Ref<Engine::SpriteRenderer> face = doll ? doll->visualData.makeupRenderer : nullptr;
    if (!face)
        return;
    // The face's centre is compared with the sticker's x: with the face at 2, a sticker at 1.5
    // gives -1 and one at 2.5 gives 1. An exact tie counts as 1.
    Apply(*face, face->GetTransform().Position().x > WorldPositionX() ? -1 : 1);
}

void MWESticker::Apply(Engine::SpriteRenderer& face, int side) {
    for (const Ref<MWESticker>& other : face.Owner().GetAllInChildren<MWESticker>(true)) {
        // A sticker moved again on the same face may already be among its children, and must not
        // destroy itself.
        if (!other || other.Get() == this)
            continue;
        if (reserveBothSide || other->reserveBothSide || other->Side() == side) {
            // A sticker that is a draggable leaves the socket before it is destroyed; one without
            // a draggable is destroyed directly.
            if (const Ref<Core::MWDraggableObject> d = other->GetObject<Core::MWDraggableObject>()) {
                if (currentSocket)
                    currentSocket->Remove(*d);
                d->DestroyMe();
            } else {
                other->DestroyMe();
            }
        }
    }
    const Ref<Core::MWDraggableObject> draggable = GetObject<Core::MWDraggableObject>();
    if (draggable)
        draggable->StopFalling(); // it stays on the face, not on the floor below it
    // The parent is set before the rotation and position, as those are local to the face. With
    // side -1, a rotation of 15 becomes -15 and an offset x of 0.3 or -0.3 becomes -0.3.
    Core::MWUtilities::SetParent(*this, &face);
    const float s = static_cast<float>(side);
    SetLocalRotation(rotation * s);
    SetScale({scale.x * s, scale.y});
    GetTransform().SetLocalPosition({std::abs(offset.x) * s, offset.y, offset.z});
    // Keeps the sign itself, which Side() returns when a later sticker looks for conflicts.
    state = static_cast<State>(side);
    if (draggable) {
        if (const Ref<Core::MWPhysics> physics = draggable->Physics()) {
            physics->SetSimulated(false);
            physics->SetKinematic(true);
        }
        draggable->UpdateSorting(StickerOrder, Core::SpriteLayer::S_INTERACTIVE);
    }
    if (effect)
        effect->Play();
    if (soundController)
        soundController->Play();
    // Calling an empty std::function throws, so the hook is tested first.
    if (OnStickerApplied)
        OnStickerApplied();
}

MW_REGISTER(MWESticker, Core::MWInteractive) {
    MW_FIELDS(MWESticker, myTag, offset, scale, rotation, state, reserveBothSide, effect, sound);
}

} // namespace Mirrowen::Extensions
