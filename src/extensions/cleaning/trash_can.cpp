/*
 * Takes a thing dropped in the socket through two steps: HandleReceived parks it in _draggable and
 * starts the pending routine, then RemoveNow takes it out of the socket and disposes of it.
 * RemoveNow is reached from the routine, from a second drop or from a save. The last two stop the
 * routine first, so it does not fire later for a thing already dealt with.
 */
#include "extensions/cleaning/trash_can.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/property_tween.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

namespace {
void KillTweensOf(Engine::Transform& t, bool withChildren) {
    Engine::PropertyTween::Kill(t);
    Engine::PropertyTween::Kill(t.Owner());
    if (withChildren)
        for (Engine::Transform* child : t.Children())
            Engine::PropertyTween::Kill(*child);
}
} // namespace

void MWETrash::WhenCreated() {
    Fill(socket);
    if (socket)
        socket->OnReceivedObject.Add<&MWETrash::HandleReceived>(this);
}

void MWETrash::HandleReceived(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    // throwSound plays when the thing has no tag matching the socket's, or when that tag has no
    // enterClip of its own.
    const Core::MWSocketTag* own = socket ? draggable->ContainsTagType(socket->socketTag.name) : nullptr;
    if (!own || !own->enterClip)
        PlayOnce(*this, throwSound);
    // Two things in one frame: the first goes now, so that it is not left in the bin.
    if (pending.IsRunning()) {
        pending.Stop();
        RemoveNow();
    }
    _draggable = draggable;
    pending.Restart(this, YRemove());
}

Routine MWETrash::YRemove() {
    co_await Engine::EndOfFrame();
    RemoveNow();
}

void MWETrash::HandleBeforeSave() {
    if (!pending.IsRunning())
        return;
    pending.Stop();
    RemoveNow();
}

void MWETrash::RemoveNow() {
    Ref<MWDraggableObject> thing = _draggable;
    // Cleared before any work, so a further call finds nothing and returns.
    _draggable = nullptr;
    if (!thing)
        return;
    if (socket)
        socket->Remove(*thing);
    // Food marked destroyForever returns early, so things it carries get no DestroyMe of their
    // own.
    if (Ref<MWEFoodItem> food = thing->Get<MWEFoodItem>(); food && food->destroyForever) {
        KillTweensOf(thing->GetTransform(), false);
        Engine::Destroy(thing->Owner());
        return;
    }
    for (const Ref<MWDraggableObject>& inside : thing->Owner().GetAllInChildren<MWDraggableObject>()) {
        // The thing itself is skipped here because it goes last, after the loop; inactive things
        // inside are left alone.
        if (!inside || inside.Get() == thing.Get() || !inside->Owner().ActiveInHierarchy())
            continue;
        KillTweensOf(inside->GetTransform(), true);
        inside->DestroyMe();
    }
    KillTweensOf(thing->GetTransform(), true);
    thing->DestroyMe();
}

MW_COMPONENT(MWETrash, MWBehaviour, throwSound);

} // namespace Mirrowen::Extensions
