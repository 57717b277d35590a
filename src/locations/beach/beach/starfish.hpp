// The starfish on the sand: a press makes it wobble for a second, with a sparkle; presses during the wobble are
// ignored.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachStarfish : public Engine::Behaviour {
public:
    static constexpr Vec3 PUNCH{0.5f, 0.2f, 0};
    static constexpr float WOBBLE = 1;

    bool Animating() const { return isAnimating; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachStarfish);
    void HandleOnPointerDown();
    void OnAnimationComplete() { isAnimating = false; }

    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    bool isAnimating = false;
};

} // namespace Mirrowen::Locations
