// Objects of the yard that appear one by one after random delays.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeInvokeEnable : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> items; // inactive at start
    Vec2 time{0, 0};                             // shortest and longest delay, seconds

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeInvokeEnable);
    Engine::Routine EnableAfter(Ref<Engine::SceneObject> item, float seconds);
};

} // namespace Mirrowen::Locations
