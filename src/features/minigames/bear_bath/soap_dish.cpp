#include "features/minigames/bear_bath/soap_dish.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(ChairSocket, Engine::Behaviour, acceptedDraggable);

bool ChairSocket::Accepts(const MWDraggableObject& thing) const {
    const std::string& name = thing.Owner().Name();
    for (const Ref<MWDraggableObject>& accepted : acceptedDraggable)
        if (accepted && name.find(accepted->Owner().Name()) != std::string::npos)
            return true;
    return false;
}

void ChairSocket::WhenStarted() {
    // The test holds the dish weakly: once the dish is gone it refuses nothing.
    currentSocket->CanReceive.push_back(
        [dish = Ref<ChairSocket>(this)](MWSocket&, MWDraggableObject& thing) { return !dish || dish->Accepts(thing); });
}

} // namespace Mirrowen::Features
