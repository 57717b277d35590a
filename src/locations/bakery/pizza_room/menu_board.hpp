// The menu board over the worktop: each tap turns it to the next pizza of its list, and after the last back to the
// first. It shows the scene's picture until the first tap.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCPizzaRoomChangePizzas : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> sprites;
    int currentIndex = 0;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPizzaRoomChangePizzas);
};

} // namespace Mirrowen::Locations
