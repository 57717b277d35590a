#include "extensions/crafts/sewing_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Extensions {

void MWESewingDoll::WhenEnabled() {
    if (doll)
        doll->Owner().SetActive(false);
}

void MWESewingDoll::SpawnDoll() {
    if (!doll)
        return;
    const Ref<MWSocket> place = GetInParent<MWSocket>(true);
    // The cut-out makes way: a place for one takes the doll only once the cut-out is out of it.
    if (const Ref<Core::MWDraggableObject> cutOut = Get<Core::MWDraggableObject>(); place && cutOut)
        place->Remove(*cutOut);
    doll->Owner().SetActive(true);
    doll->GetTransform().SetParent(GetTransform().Parent());
    if (place)
        place->Receive(*doll, temp);
}

// A doll left hidden comes out with its cut-out gone, unless it goes too (a room being rebuilt or unloaded).
void MWESewingDoll::WhenDestroyed() {
    if (doll && !doll->Owner().IsDestroyPending() && !doll->IsDestroyPending())
        doll->Owner().SetActive(true);
}

MW_COMPONENT(MWESewingDoll, Core::MWBehaviour, doll, temp);

} // namespace Mirrowen::Extensions
