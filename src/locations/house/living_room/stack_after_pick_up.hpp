// Things that take others on top only once a finger has picked them up.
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

// Things that take others on top only once a finger has picked them up.
class MWCHomeClickActiveStack : public MWBehaviour {
public:
    std::vector<Ref<MWDraggableObject>> stackables; // not yet open for stacking

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeClickActiveStack);
    void Item_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
};

} // namespace Mirrowen::Locations
