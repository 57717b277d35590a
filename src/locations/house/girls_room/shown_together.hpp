// Objects that follow this one's enabled state.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// A set of objects shown and hidden with this component.
class MWCHomeOnEnableObject : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> objects;

protected:
    void WhenEnabled() override { Set(true); }
    void WhenDisabled() override { Set(false); }
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnEnableObject);
    void Set(bool on);
};

} // namespace Mirrowen::Locations
