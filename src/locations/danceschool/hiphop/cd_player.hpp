// The hip-hop room's CD player: a disc put in it lights it up, and its speakers pulse and sparkle until the disc is
// taken out again.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolCdPlayer : public MWBehaviour {
public:
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;
    std::vector<Ref<Extensions::MWEObjectAnimation>> speakersAnim;
    std::vector<Ref<Engine::SceneObject>> gosToActivate;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolCdPlayer);
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
