/*
 * Writes sorting orders in answer to what enters and leaves a socket. Two components are
 * responses: their overridden callbacks run the base version first and then set an order, one on
 * the socket, the other on the sorting group of its own object. The third subscribes to its
 * socket's events instead, and on arrival hangs a sprite under the thing's pictures at an order
 * computed from them. Removing and discarding a thing have the same effect within each component.
 */
#include "locations/mall/shared/drawing_order.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

// --- A seat drawn by the kind of doll in it.

void MWCMallSocketOrderByCharacter::WhenStarted() {
    socket = Get<MWSocket>();
}

void MWCMallSocketOrderByCharacter::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnReceivedObject(sender, draggable);
    if (!socket)
        return;
    // Anything that is not a doll, and a doll whose body has no entry, gets defaultOrder. The
    // first matching entry wins: with defaultOrder 11 and the entries Adult 5, Adult 8, an adult
    // is drawn at 5.
    int order = defaultOrder;
    if (Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>())
        for (const Item& item : items)
            if (item.body == doll->bodyType) {
                order = item.order;
                break;
            }
    socket->SetSortingOrder(order);
}

void MWCMallSocketOrderByCharacter::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnRemovedObject(sender, draggable);
    Remove();
}

void MWCMallSocketOrderByCharacter::OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnDiscardObject(sender, draggable);
    Remove();
}

void MWCMallSocketOrderByCharacter::Remove() {
    if (socket)
        socket->SetSortingOrder(defaultOrder);
}

// --- A shelf drawn at one order empty and at another holding a thing.

bool MWCMallSocketSortOrder::HoldsSomething() {
    // A draggable on the shelf's own object is passed over, since the shelf does not hold itself.
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>(true))
        if (&d->Owner() != &Owner())
            return true;
    return false;
}

// A shelf that starts with a thing on it, as a load brings it back, is drawn as one that holds it.
void MWCMallSocketSortOrder::WhenStarted() {
    if (HoldsSomething())
        if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
            group->SetSortingOrder(onReceiveSortOrder);
}

void MWCMallSocketSortOrder::OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnBeforeReceivedObject(sender, draggable);
    // This has to happen before the new thing hangs below the shelf: SetReceivedSortingOrder
    // leaves the order alone once HoldsSomething finds a draggable there.
    SetReceivedSortingOrder();
}

void MWCMallSocketSortOrder::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnRemovedObject(sender, draggable);
    SetDefaultSortingOrder();
}

void MWCMallSocketSortOrder::OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Core::MWResponse::OnDiscardObject(sender, draggable);
    SetDefaultSortingOrder();
}

void MWCMallSocketSortOrder::SetReceivedSortingOrder() {
    if (HoldsSomething())
        return;
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetSortingOrder(onReceiveSortOrder);
}

void MWCMallSocketSortOrder::SetDefaultSortingOrder() {
    // Direct children of every sort are counted, not just draggables. With one child or none the
    // shelf returns to defaultSortOrder; with two or more it keeps the order it has.
    if (GetTransform().ChildCount() >= 2)
        return;
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetSortingOrder(defaultSortOrder);
}

// --- A cover that goes onto what the socket receives.

void MWCMallMaskOrder::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCMallMaskOrder::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCMallMaskOrder::Socket_OnRemovedObject>(this);
    // Both ways out share one handler, which takes no draggable because the cover goes home
    // whichever thing left.
    socket->OnDiscardObject.Add<&MWCMallMaskOrder::Socket_OnRemovedObject>(this);
}

// Disabled pictures and those on inactive objects do not count. Shown orders 7 and 4 beside a
// disabled 2 give 4 + 1 = 5; with no shown picture the result is Highest + 1, 32001.
int MWCMallMaskOrder::GetMin(MWDraggableObject& draggable) {
    int lowest = Highest;
    if (Ref<Core::MWSprites> sprites = draggable.Sprites())
        for (const Ref<Engine::SpriteRenderer>& r : sprites->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
            if (r->Owner().ActiveInHierarchy() && r->Enabled())
                lowest = std::min(lowest, r->SortingOrder());
    return lowest + 1;
}

void MWCMallMaskOrder::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (!mask)
        return;
    const Ref<Core::MWSprites> sprites = draggable->Sprites();
    if (!sprites)
        return;
    // Worked out before the cover joins the thing's pictures.
    const int order = GetMin(*draggable);
    // From here on the cover's own renderer is among those GetMin searches, so an order left from
    // an earlier thing could pass for the lowest picture.
    mask->GetTransform().SetParent(&sprites->GetTransform(), true);
    mask->SetSortingOrder(order);
}

// Only the parent is put back; the cover keeps its last sorting order until the next thing
// arrives.
void MWCMallMaskOrder::Socket_OnRemovedObject() {
    if (mask)
        mask->GetTransform().SetParent(maskDefaultParent.Get(), true);
}

MW_STRUCT(MWCMallSocketOrderByCharacter::Item, body, order);
MW_COMPONENT(MWCMallSocketOrderByCharacter, Core::MWResponse, defaultOrder, items, socket);
MW_COMPONENT(MWCMallSocketSortOrder, Core::MWResponse, defaultSortOrder, onReceiveSortOrder);
MW_ENUM(MWCMallMaskOrder::Position, behind, between, front);
MW_COMPONENT(MWCMallMaskOrder, MWBehaviour, socket, mask, maskDefaultParent, position);

} // namespace Mirrowen::Locations
