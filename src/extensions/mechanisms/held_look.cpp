/*
 * Swaps a thing's main picture, refits its colliders and tells whether a hand holds it. Show
 * leaves the colliders alone, so a caller that changes the picture calls FitColliders afterwards.
 */
#include "extensions/mechanisms/held_look.hpp"

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions::HeldLook {

namespace {
constexpr const char* LeftHand = "Default\\CharLeftHand";
constexpr const char* RightHand = "Default\\CharRightHand";
} // namespace

void Show(Core::MWDraggableObject& thing, const Engine::Ref<Engine::Sprite>& picture) {
    Engine::Ref<Core::MWSprites> sprites = thing.Sprites();
    Engine::Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : nullptr;
    if (main && picture)
        main->SetSprite(picture);
}

void FitColliders(Core::MWDraggableObject& thing, bool dragCollider) {
    // A thing without physics is passed over. The support collider is refitted on each call, the
    // drag collider only on request.
    if (Engine::Ref<Core::MWPhysics> physics = thing.Get<Core::MWPhysics>()) {
        if (dragCollider)
            physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

bool InHand(const Core::MWDraggableObject& thing) {
    const Engine::Ref<Core::MWSocket> socket = thing.CurrentSocketParent();
    // Hands are told apart from other sockets by exact tag name; a thing in no socket gives false.
    return socket && (socket->socketTag.name == LeftHand || socket->socketTag.name == RightHand);
}

} // namespace Mirrowen::Extensions::HeldLook
