// The bin: a tap empties its socket.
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

// A tap empties the socket: what lay in it goes back to its pool.
class MWCHomeClickTrash : public Core::MWInteractive {
public:
    Ref<Core::MWSocket> socket;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickTrash);
};

} // namespace Mirrowen::Locations
