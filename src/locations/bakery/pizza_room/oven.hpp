// The pizza oven. Its door opens and shuts with a tap; shut on a raw pizza with a recipe while its fire burns, it
// bakes: the kitchen clock turns once and after five seconds the pizza is baked. Left in, it smokes five seconds
// later, and three seconds after that the smoke detector sets off the sprinklers and the pizza is burned, in flames
// until the fire goes out. Taking the pizza out stops all of it; a save bakes a pizza inside at once.
#pragma once

#include <string_view>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEFire;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCookingClock;
class MWCCreatePizzaHandler;

class MWCOvenDoorSocketHandler : public MWBehaviour {
public:
    static constexpr float COOK_DURATION = 5, BURN_PIZZA_AFTER = 5, START_SPRINKLERS_AFTER = 3;
    static constexpr std::string_view PIZZA_ROOM_NAME = "PizzaRoom";
    static constexpr Engine::Color BurnedColor{0.7f, 0.5f, 0.4f, 1};

    Ref<MWSocket> socket;
    Ref<Extensions::MWEClickObjectAnimation> objectAnimation; // first frame shut, last open
    Core::RComponent rSmokePS, rFirePS, rClock, rBurnedPizzaFirePS;
    Core::RGameObject rSmokeDetector;

    bool Ready() const { return ready; }
    bool Cooking() const { return cookDone.Pending(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCOvenDoorSocketHandler);
    Routine StartUp();
    void DoorOpened();
    void DoorClosed();
    void RoomChangedAfterClosing(const Core::RoomInformations& room);
    void StartCooking();
    void CookDoneHandler();
    void BurnPizza();
    void StartSprinklers();
    void StopSmokePS();
    void HandleReceived(Ref<MWDraggableObject> pizza) { _pizzaDraggable = pizza; }
    void HandleRemoved(Ref<MWDraggableObject> pizza);
    void CancelChain();
    Ref<MWCCreatePizzaHandler> PizzaInside() const;
    bool DoorShownOpen() const;

    Ref<Extensions::MWEInstantiateParticleSystem> smokePS, firePS;
    Ref<MWCCookingClock> clock;
    Ref<Engine::ParticleSystem> _firePS;
    Ref<Extensions::MWEInstantiateParticleSystem> _burnedPizzaFirePS;
    Ref<MWDraggableObject> _pizzaDraggable;
    Ref<Extensions::MWEFire> _fireRefference;
    TimedCall cookDone, burn, sprinklers;
    RoutineSlot startUp;
    bool ready = false;
    bool waitingForRoom = false;
};

} // namespace Mirrowen::Locations
