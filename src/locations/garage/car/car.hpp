// The repair car: the child holds it and drives it along the street, into the workshop or into the car wash. It
// knows which of those rooms it stands in (and shows its picture on that room's arrow), turns its rims as it goes,
// meets the street's road hazards (a pothole or nails on the hazard spot let a tyre down and call the tow truck, a
// mud splash muddies it), rises on the lift so that its wheels can be taken off, and is set up for repair: no oil,
// an empty tank, a flat battery whose warning light blinks, and engine smoke.
//
// Its first child holds the two wheel-socket objects, front first; each carries an MWSocket and a box collider,
// moved out of reach while the car stands on the ground. The car's polygon collider is what the finger grabs, and is
// off while a wheel is missing or flat. Positions are world units.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
class PolygonCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCGarageCarColor;
class MWCGarageCarMud;
class MWCGarageCharged;
class MWCGarageGasFillUp;
class MWCGarageOilFunellSocket;

// Where the garage's rooms and the street's hazard spot stand, in world x (and y for the spot).
namespace GarageZones {
constexpr float CarWashLeft = 446, CarWashRight = 464;
constexpr float WorkshopLeft = 312, WorkshopRight = 330;
constexpr float HazardLeft = 79.771f, HazardRight = 81.018f, HazardBottom = 1.034f, HazardTop = 2;
inline bool InCarWash(float x) {
    return x > CarWashLeft && x < CarWashRight;
}
inline bool InWorkshop(float x) {
    return x > WorkshopLeft && x < WorkshopRight;
}
inline bool OnHazardSpot(Vec2 p) {
    return p.x > HazardLeft && p.x < HazardRight && p.y > HazardBottom && p.y < HazardTop;
}
} // namespace GarageZones

class MWCGarageCarTire;

// What a car asks of the street's tow-truck button when a tyre goes flat on the hazard spot: the button lights up
// for this car and starts blinking.
class IGarageTowCall {
public:
    virtual ~IGarageTowCall() = default;
    virtual void CallFor(MWCGarageCarTire& car) = 0;
};

class MWCGarageCarTire : public MWBehaviour {
public:
    bool inCarWash = false;
    bool inGarage = false;
    // The two looks of each room's arrow: the first while this car is not in the room, the second while it is.
    Core::RGameObject normalNavCarWas, noCarNavCarWas;
    Core::RGameObject normalNavGarage, noCarNavGarage;
    std::string curentRoom; // the camera's room at the last handled hold
    Ref<MWCGarageCarMud> carMud;
    Core::RGameObject callTruck; // the tow truck's call button
    Ref<Engine::SceneObject> tireBlock1, tireBlock2;
    Core::RGameObject potHole, nails, mudSplash; // tested at the hazard spot
    Core::RGameObject podHole, nail, mud;        // one shown at random when the car is carried into another room
    Ref<MWSocket> wheelSocket1, wheelSocket2;
    Ref<Engine::SceneObject> wheel1, wheel2;
    Ref<Engine::SceneObject> frontRim, backRim;
    Ref<Engine::Camera> mainC;
    Ref<MWCGarageCarColor> carColor;
    Ref<MWClickableObject> clickable;
    Vec3 prevPos{};
    float scrolSpeed = 1; // kept for saves; the view follows a driven car as it follows carried things
    Ref<MWCGarageGasFillUp> gas;
    Ref<MWCGarageOilFunellSocket> oil;
    Ref<MWCGarageCharged> charge;
    Ref<Extensions::MWEInstantiateParticleSystem> smokeParticle;
    Ref<Engine::SceneObject> blinker;
    Core::RGameObject previewGarage, previewCarWash;

    // Up on the lift, wheels in reach; and down again, drivable when both wheels are on and full.
    void Lift();
    void Unlift();
    // A broken car: no oil, an empty tank, a flat battery with its warning light blinking, and smoke.
    void SetCarForRepair();
    void RepairOil();
    void RepairBatery();
    // Paints a picture of the car (an arrow's preview, a tow truck's load) in the car's colour; white parts stay.
    void SetPreviewColor(Engine::SceneObject* preview);
    // Which room the car stands in, after a load.
    void HandleAfterLoad();

    // The wheels within the finger's reach, or not: as on a raised lift or on the ground. The newer lift's tyre
    // block says so through the tyre counter; Lift and Unlift say so themselves.
    void SetWheelsInReach(bool reach);

    // Whether the low-battery blink runs.
    bool Blinking() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenSaving() override;
    void WhenSaved() override;

private:
    MW_REFLECTED(MWCGarageCarTire);
    void HandlePointerDown(Vec2 position);
    void HandlePointerUp();
    void HandleHold(Vec2 position);
    void FrontReceived(Ref<MWDraggableObject> wheel);
    void BackReceived(Ref<MWDraggableObject> wheel);
    void WheelRemoved();
    void Drive(Vec2 position);
    void Placement();
    void HitHazard(Ref<Engine::SceneObject> wheel, Vec2 pointer, bool front);
    void LetGo(Vec2 position);
    void SetWheelColliderOffset(Vec2 offset);
    // While the car stands on the ground its wheels are out of the finger's reach; on the lift they can be taken.
    void ReachWheels(bool reach);
    void SetDrivable(bool drivable);
    // Both sockets hold a wheel and neither is flat.
    bool WheelsSound() const;
    Ref<Engine::SceneObject> WheelIn(const Ref<MWSocket>& socket) const;
    Engine::Routine LowBattery();

    Ref<Engine::PolygonCollider2D> body;
    Engine::RoutineHandle lowBattery;
    std::vector<Ref<MWDraggableObject>> wheelsOutOfReach;
    bool lifted = false;
    bool held = false;
    float grip = 0; // the finger's x less the car's, at the press
    TimedCall afterLoad;
};

} // namespace Mirrowen::Locations
