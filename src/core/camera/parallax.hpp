// Background layers that lean with the device: in the start room, tilting the device to the right slides each layer
// of `layers` sideways, the later ones farther (layer i by up to i x 0.2 units at a full tilt, which is 0.4 of
// gravity), easing after the tilt at a sixth of a second and after the layer's place at a fourteenth.
//
// Switched off for now: on creation the component takes itself off its object, which happens at the end of that
// frame, so the layers keep their places. The scenes keep it on the layers it is meant for.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

class MWCameraManager;

class MWParalax : public Engine::Behaviour {
public:
    float distance = 0; // settings of the scene author's; nothing reads them
    float speed = 0;
    std::vector<Ref<Engine::SceneObject>> layers; // back to front: the first does not move
    float acceleration = 0;                       // the eased tilt, -1 (left) to 1 (right)
    bool update = true;                           // whether the layers follow the tilt

    // The camera manager's room change: the layers follow the tilt only in the start room.
    void RoomChanged(const MWGeneralGameManager::RoomInformations& info);
    // One frame's easing after a sideways tilt, in units of gravity, over that many seconds.
    void Lean(float tilt, float seconds);

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWParalax);
    Ref<MWCameraManager> cameras;
};

} // namespace Mirrowen::Core
