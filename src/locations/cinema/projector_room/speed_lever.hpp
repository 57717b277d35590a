// The projector's speed lever, with three places. At the slowest the film just runs; at the fastest a running
// projector blows up after three seconds into smoke and a fire that burns until it is put out.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}
namespace Mirrowen::Extensions {
class MWEFire;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCinemaProjector;

class MWCCinemaSetSpeed : public MWInteractive {
public:
    static constexpr float FuseSeconds = 3;

    Ref<MWCCinemaProjector> tp;
    Ref<Extensions::MWEFire> fire;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> smokes;
    int stateNr = 1; // 1, 2 or 3
    bool fireIsOn = false;

    void PullTheLever();
    void StartProjecting();
    void ProjectorExplosion();
    void StartOneSmoke() {}
    void StopOneSmoke() {}
    void StopFireBool() { fireIsOn = false; }
    bool Fused() const { return fuse.Pending(); }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaSetSpeed);
    Ref<Engine::Animator> animator;
    TimedCall fuse;
};

} // namespace Mirrowen::Locations
