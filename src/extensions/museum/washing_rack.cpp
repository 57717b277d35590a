/*
 * Moves a rack in and out of the water at each press and washes the bone in its socket while it is
 * in. inWater is the shared state: a press flips it and starts or stops the washing, and Received
 * reads it to decide whether a new bone is washed at once.
 */
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/museum/dig_tools.hpp"
#include "extensions/museum/dino_bone.hpp"

namespace Mirrowen::Extensions {

void MWEWashingBones::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWEWashingBones::Received>(this);
    socket->OnRemovedObject.Add<&MWEWashingBones::Removed>(this);
}

Ref<MWEDinoBones> MWEWashingBones::BoneInRack() const {
    if (!socket)
        return {};
    // Empty entries and items that are not bones are skipped; the first bone in the list is the
    // one that counts.
    for (const Ref<Core::MWDraggableObject>& d : socket->DraggablesList())
        if (d)
            if (const Ref<MWEDinoBones> bone = d->Get<MWEDinoBones>())
                return bone;
    return {};
}

void MWEWashingBones::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    inWater = !inWater;
    // Each renderer is flipped, not set from inWater, so the pictures must agree with inWater
    // before the first press.
    if (animationTr)
        for (const Ref<Engine::SpriteRenderer>& r : animationTr->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetEnabled(!r->Enabled());
    if (socket) {
        const Ref<Engine::Transform>& place = inWater ? firstPosition : secondPosition;
        if (place)
            socket->GetTransform().SetPosition(place->Position());
    }
    if (const Ref<MWEDinoBones> bone = BoneInRack()) {
        if (inWater)
            bone->StartWashing();
        else
            bone->StopWashing();
    }
}

void MWEWashingBones::Received(Ref<Core::MWDraggableObject> item) {
    // A bone put in while the rack is out of the water is left alone; the next press starts its
    // washing.
    if (!inWater || !item->Get<MWEDinoBones>())
        return;
    if (const Ref<MWEDinoBones> bone = BoneInRack())
        bone->StartWashing();
}

void MWEWashingBones::Removed(Ref<Core::MWDraggableObject> item) {
    // The bone is taken from the item itself, since it may no longer be in the socket's list.
    if (const Ref<MWEDinoBones> bone = item->Get<MWEDinoBones>())
        bone->StopAllRoutines();
}

MW_COMPONENT(MWEWashingBones, Core::MWInteractive, socket, animationTr, firstPosition, secondPosition, inWater);

} // namespace Mirrowen::Extensions
