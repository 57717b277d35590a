// The stand by the tower's window that holds the binoculars turned towards the airfield, and the freezing of an
// animated thing while the camera is in rooms where it cannot be seen.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCAiportBinocularSocket : public MWResponse {
public:
    static constexpr const char* Word = "binocular";

protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
};

// Animates only in the rooms listed; elsewhere it stands still where it was.
class MWCAirportAnimationCulling : public MWBehaviour {
public:
    std::vector<Core::RoomInformations> allowedRooms;
    Ref<Engine::Animator> animator;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportAnimationCulling);
    void RoomChanged(const Core::RoomInformations& info);
    float speed = -1; // the animator's own speed while it is frozen
};

} // namespace Mirrowen::Locations
