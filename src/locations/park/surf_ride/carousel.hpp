// The park's carousel: a start button sets the ride turning, an end button stops it, and each pull of the lever
// picks the next of its speeds (base speed times the next multiplier, round and round). The turning itself is the
// ride's own animator driver, which keeps its state through a load; the controls keep theirs in memory only.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallAnim;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The carousel's controls and their speed steps, held by the carousel and set in its scene.
struct CarouselController {
    Ref<MWClickableObject> startButton;
    Ref<MWClickableObject> endButton;
    Ref<Extensions::MWCMallAnim> lever; // each play of its animation picks the next speed
    float speed = 1;
    std::vector<float> speedMultipliers;
    int speedMultiplierIndex = 0;
    float currentSpeed = 1;
    bool isPlaying = false;

    Engine::Event<const CarouselController&> OnStart;
    Engine::Event<const CarouselController&> OnEnd;
    Engine::Event<const CarouselController&, float, bool> OnSpeedChange; // the new speed, whether it turns

    // Listens to the controls for as long as `owner` lives, and announces the first step (unscaled).
    void Start(Engine::Object& owner, bool playing);

private:
    void StartPressed();
    void EndPressed();
    void LeverPlayed();
    float Multiplier() const;
};

class MWCBrisko1Carousel : public MWBehaviour {
public:
    Core::RComponent rAnimation; // the ride
    CarouselController controller;

    Ref<Extensions::MWCMallAnim> Ride() const { return animationn; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCBrisko1Carousel);
    void Started();
    void Ended();
    void SpeedChanged(float newSpeed, bool playing);

    Ref<Extensions::MWCMallAnim> animationn;
};

} // namespace Mirrowen::Locations
