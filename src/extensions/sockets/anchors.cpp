/*
 * Decides whether an anchor takes a thing, from the thing's identifier, its distance from the
 * anchor and the number of children the anchor already has. The rules keep no count of their own:
 * room is read from the anchor's children at each question, so it frees up as soon as a child
 * leaves.
 */
#include "extensions/sockets/anchors.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {
// The identifier number of a draggable; false without one.
bool IdentifierOf(const MWDraggableObject* draggable, int& id) {
    if (!draggable)
        return false;
    Ref<Core::MWIdentifier> ident;
    if (!Core::MWUtilities::GetIdentifier(*draggable, ident) || !ident)
        return false;
    // Written only on success, so callers must test the result before they read id.
    id = ident->ID;
    return true;
}

int ChildCount(const Engine::Component& c) {
    // Counts children of any kind, so a decorative child takes up room too.
    return c.GetTransform().ChildCount();
}
} // namespace

bool MWEMultipleSocketTarget::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    // With maxAcceptedItems at 1, an empty anchor passes (0 is below 1) and an anchor with one
    // child refuses.
    return IsDraggableInRadius(draggable, pointerPosition) && ChildCount(*this) < maxAcceptedItems;
}

bool MWEMultipleSocketPositionWithID::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    int id = 0;
    return IdentifierOf(draggable.Get(), id) && id == ID.ID();
}

bool MWESimpleSensitiveTargetLists::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    int id = 0;
    if (!IdentifierOf(draggable.Get(), id) || ChildCount(*this) >= maxAcceptedItems)
        return false;
    // An empty IDList refuses everything.
    return std::any_of(IDList.begin(), IDList.end(), [&](const Core::MWIdentifierHolder& h) {
        return h.ID() == id && IsDraggableInRadius(draggable, pointerPosition);
    });
}
MW_COMPONENT(MWEMultipleSocketTarget, Core::MWSensitiveTargetBase, maxAcceptedItems);
MW_COMPONENT(MWEMultipleSocketPositionWithID, Core::MWSensitiveTargetBase, ID);
MW_COMPONENT(MWESimpleSensitiveTargetLists, Core::MWSensitiveTargetBase, maxAcceptedItems, IDList);

} // namespace Mirrowen::Extensions
