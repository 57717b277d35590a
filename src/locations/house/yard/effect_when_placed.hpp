// An effect that plays where a thing is put.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeOnReceiveEffect : public MWBehaviour {
public:
    enum class Timing : std::int32_t { BeforeReceive = 0, AfterReceive = 1, Both = 2 };
    Ref<Engine::SceneObject> effect;  // copied for each effect; its root carries a particle system
    bool useDefaultTransform = false; // placed as the original is under this object, else at the thing
    bool destroyMe = false;           // the thing goes back to its pool after the effect
    Timing timing = Timing::AfterReceive;

    const std::vector<Ref<Engine::SceneObject>>& Effects() const { return effects; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnReceiveEffect);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void PlayParticleSystem(Engine::Vec3 position);

    Ref<MWSocket> socket;
    std::vector<Ref<Engine::SceneObject>> effects;
};

} // namespace Mirrowen::Locations
