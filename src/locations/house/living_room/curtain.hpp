// The curtain: it lifts the room's shade as it is dragged.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/doors/sliding_curtain.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeSoundController;

// A curtain that lifts a shade over the room as it is dragged: at every drag the shade's alpha falls by ten times the
// curtain's width, so the first drag clears it and it never comes back. The alpha is left to fall below zero; the
// drawing clamps it.
class MWCHomeCurtainDarkness : public Extensions::MWECurtainSliding {
public:
    Ref<Core::MWSprites> darkness;

protected:
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeCurtainDarkness);
};

} // namespace Mirrowen::Locations
