/*
 * Answers pointer, socket, hover and destroy events by picking one of three pairs of sprite and
 * rotation and handing it to SetMainSprite, which alone changes the renderer and the colliders. A
 * socket with a listed tag gives the inSocket pair, another socket the onGround pair. With
 * noStackInGivenSockets the socket and hover events also turn the stackable's canStack off, and
 * removal turns it on again.
 */
#include "extensions/animation/picture_by_place.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

void MWESpriteManager::WhenStarted() {
    spritesSet = GetInChildren<Core::MWSprites>(true);
    Fill(stackable);
    Fill(draggable);
    if (!draggable)
        return;
    // An object that starts inside a socket is handled as if just received, so its picture and
    // canStack fit from the start.
    if (Ref<Core::MWSocket> socket = draggable->CurrentSocketParent(); socket && draggable->HaveASocketParent())
        OnBeforeSocketReceive(Ref<MWBehaviour>(draggable), socket);
    draggable->OnDestroyEvent.Add<&MWESpriteManager::DraggableDestroyed>(this);
}

void MWESpriteManager::WhenDestroyed() {
    // Drag wins over ground when both flags are set.
    if (setDragStateOnDestroy)
        SetMainSprite(onDrag, onDragRotation, false);
    else if (setGroundStateOnDestroy)
        SetMainSprite(onGround, onGroundRotation, false);
}

bool MWESpriteManager::Listed(const Core::SensitiveType& tag) const {
    return std::find(sockets.begin(), sockets.end(), tag) != sockets.end();
}

void MWESpriteManager::SetMainSprite(Ref<Engine::Sprite> newSprite, float newRotation, bool updateColliders) {
    if (!spritesSet || !spritesSet->MainSprite())
        return;
    if (stackable && !stackable->stack.empty())
        return;
    Ref<Engine::SpriteRenderer> main = spritesSet->MainSprite();
    // A null sprite or the one already shown leaves rotation and position alone, so repeated
    // events do not add the tag's offset twice. The collider update below still runs.
    if (newSprite && newSprite != main->GetSprite()) {
        main->GetTransform().SetLocalEulerAngles({0, 0, newRotation});
        if (draggable && draggable->HaveASocketParent())
            if (const auto& tag = draggable->CurrentSocketTag())
                SetLocalPosition(LocalPosition() + tag->offset);
        main->SetSprite(newSprite);
    }
    if (updateColliders && draggable)
        if (Ref<Core::MWPhysics> physics = draggable->Physics()) {
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
}

void MWESpriteManager::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    SetMainSprite(onDrag, onDragRotation, true);
}

void MWESpriteManager::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Ref<Core::MWSocket> socket = draggable ? draggable->CurrentSocketParent() : nullptr;
    // In a listed socket the picture is left to the socket events.
    if (!socket || !Listed(socket->socketTag))
        SetMainSprite(onGround, onGroundRotation, true);
}

void MWESpriteManager::OnBeforeSocketReceive(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket)
        return;
    const bool listed = Listed(socket->socketTag);
    if (listed)
        SetMainSprite(inSocket, inSocketRotation, true);
    else
        SetMainSprite(onGround, onGroundRotation, true);
    // An unlisted socket leaves canStack as it was.
    if (noStackInGivenSockets && stackable && listed)
        stackable->canStack = false;
}

void MWESpriteManager::OnOverHoverUp(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (!hover)
        return;
    // Hover tags are matched by name alone, while Listed compares whole tags. The first match ends
    // the search.
    for (const Core::SensitiveType& tag : sockets)
        if (tag.name == hover->hoverTag.name) {
            SetMainSprite(inSocket, inSocketRotation, true);
            if (noStackInGivenSockets && stackable)
                stackable->canStack = false;
            return;
        }
}

void MWESpriteManager::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<Core::MWSocket>) {
    SetMainSprite(onGround, onGroundRotation, true);
    if (noStackInGivenSockets && stackable)
        stackable->canStack = true;
}

void MWESpriteManager::DraggableDestroyed(Ref<MWBehaviour>) {
    // The first sprite that is set wins: with onGround empty and onDrag set, onDrag is shown.
    if (onGround)
        SetMainSprite(onGround, onGroundRotation, true);
    else if (onDrag)
        SetMainSprite(onDrag, onDragRotation, true);
    else if (inSocket)
        SetMainSprite(inSocket, inSocketRotation, true);
}

MW_REGISTER(MWESpriteManager, Core::MWInteractive) {
    using M = MWESpriteManager;
    MW_FIELDS(M, setDragStateOnDestroy, onDrag, onDragRotation, setGroundStateOnDestroy, onGround, onGroundRotation,
              inSocket, inSocketRotation, sockets, noStackInGivenSockets);
}

} // namespace Mirrowen::Extensions
