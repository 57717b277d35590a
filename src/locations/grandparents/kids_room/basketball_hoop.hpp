// The kids room's basketball hoop: a ball dropped into it falls through the net and out below, falling as it did
// before; the rim lets it through for a moment after each basket.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGranparentsBasketballNet : public MWBehaviour {
public:
    Core::RGameObject RCollider; // the rim
    Ref<MWSocket> exitSocket;    // below the net
    float colliderEnableDelay = 0.5f;

protected:
    void WhenStarted() override;
    // A save never stores an open rim.
    void WhenSaving() override { Rim(true); }

private:
    void BeforeBasket(Ref<MWDraggableObject> ball);
    void Basket(Ref<MWDraggableObject> ball);
    void Out(Ref<MWDraggableObject> ball);
    void Rim(bool on);

    Required<MWSocket> socket{this};
    float gravityScale = 1;
    TimedCall closing;
};

} // namespace Mirrowen::Locations
