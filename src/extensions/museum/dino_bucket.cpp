/*
 * Starts and stops the washing of bones that enter and leave a socket, and gives listed items
 * another scale while they are in it. Received stores the item's own scale in its exception entry
 * and Removed restores it from there, so the two must stay a matching pair. A bone found among the
 * children at the start is washed without waiting for a socket event.
 */
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/museum/dig_tools.hpp"
#include "extensions/museum/dino_bone.hpp"

namespace Mirrowen::Extensions {

void MWEBucketForDinos::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWEBucketForDinos::Received>(this);
        socket->OnRemovedObject.Add<&MWEBucketForDinos::Removed>(this);
    }
    if (const Ref<MWEDinoBones> bone = GetInChildren<MWEDinoBones>())
        bone->StartWashing();
}

ExceptionScaling* MWEBucketForDinos::ExceptionFor(const Core::MWDraggableObject& item) {
    const int id = static_cast<int>(item);
    // An id of 0 counts as no identity, so such an item never matches an entry whose own id is
    // also 0.
    if (id == 0)
        return nullptr;
    for (ExceptionScaling& e : exceptions)
        if (e.exceptionItem.ID() == id)
            return &e;
    return nullptr;
}

void MWEBucketForDinos::Received(Ref<Core::MWDraggableObject> item) {
    if (ExceptionScaling* e = ExceptionFor(*item)) {
        // The old scale has to be read before the new one is set, as Removed has no other source
        // for it.
        e->defaultScale = item->GetTransform().LocalScale();
        item->GetTransform().SetLocalScale(e->scaling);
    }
    if (const Ref<MWEDinoBones> bone = item->Get<MWEDinoBones>())
        bone->StartWashing();
}

void MWEBucketForDinos::Removed(Ref<Core::MWDraggableObject> item) {
    if (ExceptionScaling* e = ExceptionFor(*item)) {
        item->GetTransform().SetLocalScale(e->defaultScale);
        e->defaultScale = {0, 0, 0};
    }
    if (const Ref<MWEDinoBones> bone = item->Get<MWEDinoBones>())
        bone->StopAllRoutines();
}

// A save never holds a bone half-way through a look (in a bucket that has started).
void MWEBucketForDinos::WhenSaving() {
    if (!HasStarted())
        return;
    if (const Ref<MWEDinoBones> bone = GetInChildren<MWEDinoBones>(true))
        bone->StopAllRoutines();
}

MW_STRUCT(ExceptionScaling, scaling, exceptionItem, defaultScale);
MW_COMPONENT(MWEBucketForDinos, MWBehaviour, exceptions, bucket);

} // namespace Mirrowen::Extensions
