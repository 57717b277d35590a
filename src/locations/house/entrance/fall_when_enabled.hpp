// Draggables let fall when their holder is switched on.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// Each time it is enabled, the draggables below it fall freely again.
class MWCHomeOnEnableDiscard : public MWBehaviour {
protected:
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWCHomeOnEnableDiscard);
};

} // namespace Mirrowen::Locations
