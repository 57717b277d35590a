// The bathtub: it fills while any of its taps runs and empties some time after the last one is turned off. The
// water is a row of layers (local y scale 0 empty, 1 full) filled first to last and emptied last to first, a step
// of each layer's speed per frame while filling and a quarter of it while emptying. The flags and the layers' scales
// are kept with the room, so a tub comes back as full as it was and goes on the way it was going.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeWaterLevel : public MWBehaviour {
public:
    std::vector<Ref<Core::MWClickableObject>> clickables; // the taps
    // Whether a tap runs; a record of its own, as flags in a list cannot be read or written one by one.
    struct TapState {
        bool on = false;
    };
    std::vector<TapState> isOn;                   // one per tap
    std::vector<Ref<Engine::SceneObject>> waters; // the layers
    std::vector<float> speed;                     // one per layer, per frame
    float increaseDelay = 0.5f;                   // seconds before the water rises
    float decreaseDelay = 15;                     // seconds before it falls
    bool isIncreasing = false;

    int CurrentIndex(const MWBehaviour* tap) const;
    bool IsAllOff() const;

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Engine::Vec2 position);
    Engine::Routine IncreaseLevel();
    Engine::Routine DecreaseLevel();
    float Level(int layer) const;
    void Grow(int layer, float by);
};

} // namespace Mirrowen::Locations
