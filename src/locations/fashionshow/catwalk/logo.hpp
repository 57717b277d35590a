// The show's logo over the catwalk: each tap starts its next light pattern, the wave, the chase, the alternation,
// and then dark again. Until the first tap it shows what the scene shows.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowLogoLights : public MWBehaviour {
public:
    int clickCount = 0; // the pattern the next tap starts
    int k = 0;          // the lamps, counted when started

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowLogoLights);
    void Clickable_OnPointerDown();
    Ref<MWClickableObject> clickable;
};

// The side lights of the catwalk: two groups of lamps that take turns every half second, for ever.
class MWCFashionShowSideLightsAnimation : public MWBehaviour {
public:
    Ref<Engine::SceneObject> threelights, fourlights;

    void LightThree();
    void LightFour();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowSideLightsAnimation);
    // The two groups' pictures, gathered once: the swap runs for ever and costs nothing a frame.
    std::vector<Ref<Engine::SpriteRenderer>> three, four;
    TimedCall next;
};

} // namespace Mirrowen::Locations
