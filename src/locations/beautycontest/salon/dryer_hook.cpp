/*
 * Turns a draggable received by the socket on the same object to a fixed local angle. The work
 * runs as a routine because it has to wait twice: once for the end of the frame while the sprites
 * are hidden, and once for the sprites to reach their size before the drag collider is updated.
 */
#include "locations/beautycontest/salon/dryer_hook.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestSocketRotation::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCBeautyContestSocketRotation::HandleDraggableReceived>(this);
}

void MWCBeautyContestSocketRotation::HandleDraggableReceived(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, YSetRotation(draggable));
}

Routine MWCBeautyContestSocketRotation::YSetRotation(Ref<MWDraggableObject> draggable) {
    const Ref<MWSprites> sprites = draggable->Sprites();
    if (!sprites)
        co_return;
    const Ref<Engine::SpriteRenderer> main = sprites->MainSprite();
    sprites->Owner().SetActive(false);
    co_await Engine::EndOfFrame();
    // Either may have gone while the routine waited, so both are checked again before use.
    if (!draggable || !sprites)
        co_return;
    const Engine::Quat turned = Engine::Quat::Euler({0, 0, rotationInSocket});
    draggable->GetTransform().SetLocalRotation(turned);
    if (main && toSetSpriteRotationAsWell)
        main->GetTransform().SetLocalRotation(turned);
    sprites->Owner().SetActive(true);
    // The collider is updated only once the x scale reaches 0.95; an earlier update would come
    // while the sprites are still smaller.
    co_await Until([sprites] { return !sprites || sprites->GetTransform().LocalScale().x >= 0.95f; });
    if (draggable)
        if (const Ref<Core::MWPhysics> physics = draggable->Physics())
            physics->UpdateDragCollider(true, true);
}

MW_REGISTER(MWCBeautyContestSocketRotation, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestSocketRotation, toSetSpriteRotationAsWell, rotationInSocket);
}

} // namespace Mirrowen::Locations
