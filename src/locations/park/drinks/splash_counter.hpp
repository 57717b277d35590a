// The drinks counter's splashes: every carried thing that lands on it gets a splash under it, which goes when the
// thing is lifted off again.
#pragma once

#include <utility>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1GroundParticleSystem : public MWBehaviour {
public:
    Ref<Engine::SceneObject> ps; // the template of the splash
    float delay = 0;             // seconds before a splash plays

    int Splashes() const { return static_cast<int>(items.size()); }

protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
    void WhenCollisionExit(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWCBrisko1GroundParticleSystem);
    Routine PlayLater(Ref<Engine::SceneObject> splash);

    std::vector<std::pair<Ref<MWDraggableObject>, Ref<Engine::SceneObject>>> items;
};

} // namespace Mirrowen::Locations
