/*
 * Keeps one tier on the socket and the rest hidden below the pool. WhenStarted hides the pool and
 * puts out the first tier; Removed and PooledGone both lead back to SpawnCakeDecorator for the
 * next. The handlers use `pool` unchecked because they are added after it was tested.
 */
#include "locations/bakery/selling_room/tier_shelf.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCakesDecoratorSocket::WhenStarted() {
    _cakesSocket = Get<MWSocket>();
    if (!_cakesSocket || !pool)
        return;
    _cakesSocket->OnReceivedObject.Add<&MWCCakesDecoratorSocket::Received>(this);
    _cakesSocket->OnRemovedObject.Add<&MWCCakesDecoratorSocket::Removed>(this);
    for (const Ref<MWDraggableObject>& item : pool->GetAllInChildren<MWDraggableObject>(true)) {
        item->Owner().SetActive(false);
        item->OnDestroyEvent.Add<&MWCCakesDecoratorSocket::PooledGone>(this);
    }
    SpawnCakeDecorator();
}

void MWCCakesDecoratorSocket::SpawnCakeDecorator() {
    if (!_cakesSocket || !pool)
        return;
    // The search includes hidden tiers, which those waiting in the pool are. An empty pool puts
    // nothing out.
    if (Ref<MWDraggableObject> next = pool->GetInChildren<MWDraggableObject>(true)) {
        next->Owner().SetActive(true);
        _cakesSocket->Receive(*next);
    }
}

void MWCCakesDecoratorSocket::Received(Ref<MWDraggableObject> draggable) {
    // The hiding must come before the new parent is set, or the loop would reach the tier just
    // received and hide it too.
    for (const Ref<MWDraggableObject>& item : pool->GetAllInChildren<MWDraggableObject>(true))
        item->Owner().SetActive(false);
    draggable->GetTransform().SetParent(&pool->GetTransform(), true);
}

void MWCCakesDecoratorSocket::PooledGone(Ref<MWBehaviour> gone) {
    gone->Owner().SetActive(false);
    gone->GetTransform().SetParent(&pool->GetTransform(), true);
    gone->GetTransform().SetPosition({0, 0, 0});
    // The tier is back in the pool before the next is chosen, so a pool of one can put the same
    // tier out again.
    SpawnCakeDecorator();
}

MW_COMPONENT(MWCCakesDecoratorSocket, Engine::Behaviour, pool);

} // namespace Mirrowen::Locations
