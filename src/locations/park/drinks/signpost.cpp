/*
 * Sends the camera to a set room each time its object is enabled, and does nothing while there is
 * no camera manager.
 */
#include "locations/park/drinks/signpost.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnEnableRoomChange::WhenEnabled() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(&onEnableRoom, startLocation, delay);
}

MW_COMPONENT(MWCBrisko1OnEnableRoomChange, MWBehaviour, onEnableRoom, startLocation, delay);

} // namespace Mirrowen::Locations
