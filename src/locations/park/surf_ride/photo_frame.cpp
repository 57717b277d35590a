#include "locations/park/surf_ride/photo_frame.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// An object heard coming in twice without leaving keeps the scale it had the first time. What the socket takes in at
// its start hung there from the beginning and has no scale from before: it is given (1, 1, 1) when it leaves.
void MWCBrisko1ResetRemovedItemScale::OnBeforeReceivedObject(Ref<MWBehaviour> sender,
                                                             Ref<MWDraggableObject> draggable) {
    MWResponse::OnBeforeReceivedObject(sender, draggable);
    if (!draggable)
        return;
    givenBack.erase(draggable->Id());
    if (const auto* socket = dynamic_cast<const MWSocket*>(sender.Get()); socket && !socket->Initialized())
        return;
    items.try_emplace(draggable->Id(), draggable->GetTransform().LocalScale());
}

void MWCBrisko1ResetRemovedItemScale::OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    MWResponse::OnDiscardObject(sender, draggable);
    LetGo(draggable);
}

void MWCBrisko1ResetRemovedItemScale::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    MWResponse::OnRemovedObject(sender, draggable);
    LetGo(draggable);
}

void MWCBrisko1ResetRemovedItemScale::LetGo(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    const Engine::ObjectId id = draggable->Id();
    Vec3 scale{1, 1, 1};
    if (auto found = items.find(id); found != items.end()) {
        scale = found->second;
        items.erase(found);
    } else if (givenBack.contains(id)) {
        return;
    }
    givenBack.insert(id);
    draggable->GetTransform().SetLocalScale(scale);
}

MW_COMPONENT(MWCBrisko1ResetRemovedItemScale, MWResponse);

} // namespace Mirrowen::Locations
