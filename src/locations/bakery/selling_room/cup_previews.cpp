/*
 * Shows pale copies of a pressed thing at its listed sockets and removes them on release.
 * WhenStarted hooks each listed thing's pointer events to PickedUp and Clear, which share
 * generatedPreviews: one fills it, the other destroys the copies and empties it. Destroying the
 * component runs Clear too, so no copy is left behind.
 */
#include "locations/bakery/selling_room/cup_previews.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"

namespace Mirrowen::Locations {

void MWCSocketItemPreviewer::WhenStarted() {
    // A component disabled at this moment hooks up no listeners here, so its things are dragged
    // without previews.
    if (!Enabled())
        return;
    for (const SocketItemPreview& entry : previewItems)
        if (Ref<MWDraggableObject> draggable =
                entry.socketItem ? entry.socketItem->Get<MWDraggableObject>() : nullptr) {
            draggable->OnPointerDown.Add<&MWCSocketItemPreviewer::PickedUp>(this);
            draggable->OnPointerUp.Add<&MWCSocketItemPreviewer::Clear>(this);
        }
}

void MWCSocketItemPreviewer::PickedUp(Ref<MWBehaviour> sender) {
    for (const SocketItemPreview& entry : previewItems) {
        // Entries are matched by object name, so two entries whose things share a name both show
        // their copies.
        if (!entry.socketItem || entry.socketItem->Name() != sender->Owner().Name())
            continue;
        for (const Ref<MWSocket>& socket : entry.sockets) {
            // An occupied socket is skipped unless its maxAcceptedItems is 0; one with 0 gets a
            // copy however many things it holds.
            if (!socket || (socket->Count() > 0 && socket->maxAcceptedItems != 0))
                continue;
            generatedPreviews.emplace_back(&CakeParts::PaleCopy(*entry.socketItem, GetTransform(),
                                                                socket->GetTransform().Position(), PreviewAlpha));
        }
    }
}

void MWCSocketItemPreviewer::Clear() {
    for (const Ref<Engine::SceneObject>& copy : generatedPreviews)
        if (copy)
            Engine::DestroyImmediate(*copy);
    generatedPreviews.clear();
}

MW_STRUCT(MWCSocketItemPreviewer::SocketItemPreview, socketItem, sockets);

// The copies never outlive a press: they are not kept.
MW_REGISTER(MWCSocketItemPreviewer, MWBehaviour) {
    type.Field<&MWCSocketItemPreviewer::previewItems>("previewItems");
    type.Field<&MWCSocketItemPreviewer::generatedPreviews>("generatedPreviews").NotStored();
}

} // namespace Mirrowen::Locations
