// Fills the runtime resources under a room while that room is current, and drops them when the camera goes to
// another room, so that only the pictures of the room in view are held. Every room has one on its object.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/resources/runtime_resources.hpp"

namespace Mirrowen::Core {

class MWRoom;

class RoomRuntimeResourceLoader : public MWBehaviour {
public:
    Ref<MWRoom> Room;

    // Loads the resources when the entry is this loader's room, unloads them otherwise.
    void RoomChanged(const RoomInformations& room);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RoomRuntimeResourceLoader);
    void Apply(bool here);
    std::vector<Ref<RuntimeResourceBase>> _resources; // found under this object at start, inactive ones too
    bool subscribed_ = false;
};

} // namespace Mirrowen::Core
