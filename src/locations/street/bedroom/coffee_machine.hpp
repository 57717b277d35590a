// The bedroom's coffee machine: with a cup under it, a tap pours, and its light shows for as long as it pours. The
// tap is its own clickable, or else the first button of its filler.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCStreetCoffeeLight : public MWBehaviour {
public:
    Ref<Engine::SceneObject> rOnState, rOffState;
    Ref<MWSocket> socket; // where the cup stands

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetCoffeeLight);
    void HandleClick();
    Routine DoStuff();
    void Lit(bool on);

    Ref<MWClickableObject> clickable;
    Required<Extensions::MWEWaterFiller> filler{this};
    RoutineSlot pouring;
};

} // namespace Mirrowen::Locations
