/*
 * Turns a tap on a draggable chest into its lid animation and fits the colliders and loot to an
 * open or shut lid. The state is read from the frames: the first one active means shut, the last
 * one active means open. UpdateColliders applies it to the chest, to the socket's box and, through
 * UpdateLootColliders, to the socket's children.
 */
#include "locations/beach/beach/treasure_chest.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCTreasureChest::WhenStarted() {
    draggable->OnTapped.Add<&MWCTreasureChest::HandleTap>(this);
    anim->onEndAnimReached.Add<&MWCTreasureChest::HandleOnEndAnimationReached>(this);
    anim->onStartAnimReached.Add<&MWCTreasureChest::HandleOnStartAnimationReached>(this);
    socket = GetInChildren<MWSocket>(true);
    // With no frames or an empty first one the chest counts as open. The socket is looked up
    // before this, as UpdateColliders works on it.
    isClosed = !anim->objects.empty() && anim->objects.front() && anim->objects.front()->ActiveSelf();
    UpdateColliders(!isClosed);
}

bool MWCTreasureChest::IsOpen() const {
    return !anim->objects.empty() && anim->objects.back() && anim->objects.back()->ActiveSelf();
}

void MWCTreasureChest::HandleTap() {
    anim->PlayTheAnimation();
}

void MWCTreasureChest::ForceCloseTreasureChest() {
    // The same call also opens a shut chest on a tap, so it is made here just when the last frame
    // shows; otherwise a shut chest would open.
    if (IsOpen())
        anim->PlayTheAnimation();
}

void MWCTreasureChest::UpdateColliders(bool open) {
    if (Ref<Core::MWPhysics> physics = draggable->Get<Core::MWPhysics>()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
    if (socket)
        if (Ref<Engine::BoxCollider2D> box = socket->Get<Engine::BoxCollider2D>()) {
            const Vec2 offset = box->Offset();
            box->SetOffset({offset.x, open ? OPEN_OFFSET_Y : SHUT_OFFSET_Y});
        }
    UpdateLootColliders(open);
}

void MWCTreasureChest::UpdateLootColliders(bool open) {
    if (!socket)
        return;
    // Collider and sprite are handled apart, so loot lacking one of them still has the other
    // switched.
    for (Engine::Transform* child : socket->GetTransform().Children()) {
        if (Ref<Core::MWPhysics> physics = child->Owner().Get<Core::MWPhysics>())
            if (Ref<Engine::Collider2D> collider = physics->DraggableCollider())
                collider->SetEnabled(open);
        if (Ref<MWSprites> sprites = child->Owner().GetInChildren<MWSprites>(true))
            if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
                main->SetEnabled(open);
    }
}

MW_COMPONENT(MWCTreasureChest, MWBehaviour);

} // namespace Mirrowen::Locations
