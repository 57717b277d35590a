// The tow truck that a flat tyre on the street's hazard spot calls. Its button blinks; pressed, the truck drives to
// the car, lifts its front with the crane, tows it to the workshop's door and, once the workshop's spot is free, puts
// it on the spot over the older lift, facing left. Each car waits in the queue once; after a delivery the button
// blinks again for the next car that called. A save in the middle of a tow finishes it at once.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"
#include "locations/garage/car/car.hpp"

namespace Mirrowen::Locations {

class MWCGarageTowTruck;

class MWCGarageCallTruck : public MWBehaviour, public IGarageTowCall {
public:
    static constexpr Vec3 DELIVERY{321.03f, 0.5f, 0}; // on the workshop's spot
    static constexpr Vec2 IN_REACH{0, 0.5f}, OUT_OF_REACH{0, 5000};
    static constexpr float BLINK = 1;

    Core::RGameObject lewer;  // the older lift, MWCGaragePullUpMachine
    Core::RGameObject garage; // the workshop's car spot
    Ref<Engine::SceneObject> car;
    Ref<Engine::SceneObject> truck; // with its crane, MWCGarageTowTruck
    bool buttonOn = false;
    Ref<Engine::SceneObject> blibker;
    std::vector<Ref<Engine::SceneObject>> cars; // the cars that called, each once, in turn
    Ref<MWClickableObject> clickable;

    void ActivateButton();
    void CallFor(MWCGarageCarTire& car) override;
    bool Towing() const { return tow.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Press();
    Routine Blink();
    Routine TowAway(Ref<Engine::SceneObject> car);
    // After a delivery: the truck drives off and the next car that called is served.
    void Finish(const Ref<Engine::SceneObject>& towed);
    void ServeAgain(const Ref<Engine::SceneObject>& next);
    void Deliver(Engine::SceneObject& car, bool paintPreview);
    void SetReach(Vec2 offset);
    bool SpotTaken() const;

    RoutineSlot blink, tow;
    Ref<Engine::SceneObject> towing; // the car on the truck's crane
    bool frontUp = false;            // its front lifted
};

class MWCGarageCallCar : public MWBehaviour {
public:
    static constexpr Vec3 ENTERS_AT{73, 0.8f, 0}, PARKED_AT{56, -6, 0};
    static constexpr float STOPS_AT = 94.36f, ARRIVE_TIME = 1, LEAVES_TO = 122, LEAVE_TIME = 1.2f;

    std::vector<Core::RGameObject> cars; // the cars it can call, in order
    Ref<Engine::SceneObject> redButton;  // shown when none can be called
    bool carIsUp = false;                // a called car stands on the street
    int carNum = 0;                      // the last called
    Ref<MWClickableObject> clickable;

    void Next0();

protected:
    void WhenStarted() override;

private:
    void Press();
    void CarReleased(Ref<MWBehaviour> sender);
    Ref<MWCGarageCarTire> CarAt(int i) const;
};

} // namespace Mirrowen::Locations
