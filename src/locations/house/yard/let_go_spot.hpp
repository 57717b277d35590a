// A spot that makes every finger let go.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/doors/door.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeSoundController;

// A tap makes every finger let go of what it holds.
class MWCHomeDiscardHoldObjects : public Core::MWInteractive {
protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeDiscardHoldObjects);
};

} // namespace Mirrowen::Locations
