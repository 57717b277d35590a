/*
 * Makes the brush a child of the scrubbing socket while it is held over it, and moves it there by
 * the finger's vertical steps. The pointer events record the finger's height, the socket hold
 * event uses up the difference, and the socket exit frees the brush again.
 */
#include "extensions/cleaning/toilet_brush.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Extensions {

void MWEToiletBrush2::WhenStarted() {
    if (const Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>())
        draggable->lockPosition = false;
}

void MWEToiletBrush2::OnPointerDown(Ref<MWBehaviour>, Vec2 finger) {
    // Both start equal, so a press by itself moves nothing.
    mouseY = prevMouseY = finger.y;
}

void MWEToiletBrush2::OnPointerHold(Ref<MWBehaviour>, Vec2 finger) {
    mouseY = finger.y;
}

void MWEToiletBrush2::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != socketTag.name)
        return;
    const Ref<Engine::Collider2D> area = socket->Collider();
    const float h = area ? area->GetBounds().extents.y : 0;
    Engine::Transform& me = GetTransform();
    me.SetParent(&socket->GetTransform(), true);
    const Vec3 local = me.LocalPosition();
    // With h 0.5, a brush at 0.4 and a finger step of 0.3 give 0.7, held to 0.5. Without a
    // collider h is 0 and the brush stays at the socket's middle height.
    const float y = std::clamp(local.y + mouseY - prevMouseY, -h, h);
    me.SetLocalPosition({socket->GetTransform().LocalPosition().x, y, local.z});
    if (const Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>())
        draggable->UpdateSorting(socket->SortingOrder(), Core::SpriteLayer::S_INTERACTIVE);
    prevMouseY = mouseY;
}

void MWEToiletBrush2::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == socketTag.name)
        GetTransform().SetParent(nullptr, true);
}

MW_COMPONENT(MWEToiletBrush2, MWInteractive, socketTag);

} // namespace Mirrowen::Extensions
