/*
 * Listens to its socket and switches a reel between two looks as it goes in and out, turning
 * stacking off while it is in. A received object must have a clickable part with nothing below it,
 * or the socket discards it before its look or stacking is touched.
 */
#include "locations/cinema/magic_studio/reel_holder.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// Goes through the reel's children in order and returns the first clickable found in a branch. The
// search starts below the reel, so a clickable on the reel's own object is not returned for
// itself. The result is empty when no branch has one.
Ref<MWClickableObject> ReelClickablePart(const Engine::SceneObject& reel) {
    for (const Engine::Transform* child : reel.GetTransform().Children())
        if (Ref<MWClickableObject> c = child->Owner().GetInChildren<MWClickableObject>(true))
            return c;
    return {};
}

namespace {

// Pictures 0 and 2 show a reel out of the holder, 1 and 3 in it; they lie below the reel's first child.
void ShowPictures(MWDraggableObject& reel, bool inHolder) {
    const auto& children = reel.Owner().GetTransform().Children();
    if (children.empty())
        return;
    const auto& pictures = children.front()->Children();
    // A picture is on when its being odd agrees with inHolder: with inHolder true, picture 1 goes
    // on and picture 2 off; with false, the other way round. Children from the fifth on are left
    // alone.
    for (std::size_t i = 0; i < pictures.size() && i < 4; ++i)
        pictures[i]->Owner().SetActive((i % 2 == 1) == inHolder);
    if (Ref<Core::MWPhysics> physics = reel.Get<Core::MWPhysics>()) {
        // Comes after the pictures are switched, so that the colliders are updated for the look
        // now showing.
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

void SetStacking(MWDraggableObject& reel, bool can) {
    if (Ref<Extensions::MWEStackable> pile = reel.Get<Extensions::MWEStackable>())
        pile->canStack = can;
}

} // namespace

void MWCCinemaFilmSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCCinemaFilmSocket::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCCinemaFilmSocket::HandleRemoved>(this);
}

void MWCCinemaFilmSocket::HandleReceived(Ref<MWDraggableObject> reel) {
    const Ref<MWClickableObject> part = ReelClickablePart(reel->Owner());
    // Children below the part mean that other reels are stacked on this one, so a whole pile is
    // refused.
    if (!part || !part->GetTransform().Children().empty()) {
        socket->Discard(*reel);
        return;
    }
    SetStacking(*reel, false);
    ShowPictures(*reel, true);
}

void MWCCinemaFilmSocket::HandleRemoved(Ref<MWDraggableObject> reel) {
    SetStacking(*reel, true);
    ShowPictures(*reel, false);
}

MW_COMPONENT(MWCCinemaFilmSocket, MWBehaviour);

} // namespace Mirrowen::Locations
