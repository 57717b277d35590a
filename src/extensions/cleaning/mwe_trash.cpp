/*
 * Empties the bin's socket after something is dropped in it. HandleReceived remembers the thing in
 * _draggable and leaves the removal to a routine at the end of the frame; a second drop or a save
 * brings it forward. RemoveNow does the work for all three, and the paths that call it early stop
 * the routine first, so that one thing is not removed twice.
 */
#include "extensions/cleaning/mwe_trash.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/property_tween.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

namespace {
// Tweens are ended on the transform, on its owner and, if asked, on the direct children. It is
// called before an object goes, so that none of these tweens goes on driving a thing already
// removed.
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
    Core::MWSharingHooks::onBeforeSave.Add<&MWETrash::HandleBeforeSave>(this);
}

void MWETrash::WhenDestroyed() {
    if (socket)
        socket->OnReceivedObject.Remove<&MWETrash::HandleReceived>(this);
    Core::MWSharingHooks::onBeforeSave.Remove<&MWETrash::HandleBeforeSave>(this);
}

void MWETrash::HandleReceived(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    if (!draggable)
        return;
    const Core::MWSocketTag* own = socket ? draggable->ContainsTagType(socket->socketTag.name) : nullptr;
    // The bin's own sound is left out when the thing's tag for this socket has an enterClip.
    if (throwSound && (!own || !own->enterClip) && Core::MWSoundManager::Instance)
        Core::MWSoundManager::Instance->Play(throwSound);
    // Two things in one frame: the first goes now, so that it is not left in the bin.
    if (pending.IsRunning()) {
        pending.Stop();
        RemoveNow();
    }
    _draggable = draggable;
    pending.Restart(this, YRemove());
}

Engine::Routine MWETrash::YRemove() {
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
    Ref<Core::MWDraggableObject> thing = _draggable;
    // _draggable is emptied before the work starts, so a repeated call finds null and returns.
    _draggable = nullptr;
    if (!thing)
        return;
    if (socket)
        socket->Remove(*thing);
    if (Ref<MWEFoodItem> food = thing->Get<MWEFoodItem>(); food && food->destroyForever) {
        KillTweensOf(thing->GetTransform(), false);
        Engine::Destroy(thing->Owner());
        return;
    }
    for (const Ref<Core::MWDraggableObject>& inside : thing->Owner().GetAllInChildren<Core::MWDraggableObject>()) {
        // The thing itself is passed over here and goes last, after its contents.
        if (!inside || inside.Get() == thing.Get() || !inside->Owner().ActiveInHierarchy())
            continue;
        KillTweensOf(inside->GetTransform(), true);
        inside->DestroyMe();
    }
    KillTweensOf(thing->GetTransform(), true);
    thing->DestroyMe();
}

MW_COMPONENT(MWETrash, Core::MWBehaviour, throwSound);

} // namespace Mirrowen::Extensions
