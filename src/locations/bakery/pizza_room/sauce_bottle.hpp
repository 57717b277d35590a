// The sauce bottle. Held over the sauce pot it fills; carried onto a raw pizza full, it tips over, pours and gives
// the pizza its sauce, and goes back to its place. Let go anywhere else, it goes back upright.
#pragma once

#include <string>

#include "core/sockets/mw_hovering.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCreatePizzaHandler;

class MWCPizzaSauceHandler : public MWInteractive {
public:
    Core::MWHoverTag hoverTag;      // the region that fills the bottle
    Core::MWSocketTag socketTag;    // the tag of the pizzas' ingredient sockets
    Ref<Engine::SceneObject> sauce; // the sauce seen in the bottle
    std::string ingredient = "Ketchup";
    Ref<Extensions::MWEInstantiateParticleSystem> psInstance;

    // The end of a pour: the pizza takes the sauce and the bottle goes back.
    void AddIngredient();
    bool Full() const { return sauce && sauce->ActiveSelf(); }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWCPizzaSauceHandler);
    void ResetBottle();
    Routine Pour();

    Ref<MWCCreatePizzaHandler> _pizzaHandler;
    RoutineSlot pouring;
    TimedCall pourEnd;
};

} // namespace Mirrowen::Locations
