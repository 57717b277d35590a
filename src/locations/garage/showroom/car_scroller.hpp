// The showroom's car stand. One car of the offer stands on it, its picture on the screen above; the up and down
// buttons sink it out of view and raise the next (or the one before), round and round. The select button lifts the
// car, opens the door, drives it out and puts its real car on the street, where the camera follows; the stand then
// shows the car after next. Every car can be taken, once.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Menus {
class MWEScrollableObjectList;
} // namespace Mirrowen::Menus

namespace Mirrowen::Locations {

// A car on offer: the model on the stand, its picture on the screen and the real car it stands for.
class MWCGarageCarInShop : public MWBehaviour {
public:
    Core::RGameObject realCar;
    Ref<Engine::SceneObject> carPreview;
    Ref<Engine::SceneObject> carOnScreen;

private:
    MW_REFLECTED(MWCGarageCarInShop);
};

// What both showroom stands share: the lift, the door and the drive out, in tween steps named as the scene knows them.
namespace Showroom {
inline constexpr float LiftHeight = 0.992f; // world y of a lifted car
inline constexpr float LiftTime = 0.4f;
inline constexpr float DoorX = 196.6f; // world x of the showroom's door
inline constexpr float DriveTime = 1.5f;
inline constexpr Vec3 StreetPlace{35, 9.2f, 0}; // where a delivered car stands, below its holder's parent
inline constexpr const char* StreetRoom = "Exterior";

Routine Lift(Ref<Engine::SceneObject> car);
Routine DriveOut(Ref<Engine::SceneObject> car);
// Opens the door (and its twins) unless it already stands open.
void OpenDoor(const Ref<Extensions::MWEClickObjectAnimation>& door);
void CameraToStreet();
} // namespace Showroom

class MWCGarageCarScroller : public MWBehaviour {
public:
    std::vector<Ref<MWCGarageCarInShop>> scrollableCarList;
    Ref<Extensions::MWEClickObjectAnimation> SalonDoor;
    int prevIndex = 0;
    int currentIndex = 0;
    Ref<Engine::Transform> parentTransform;
    std::vector<Ref<Engine::SceneObject>> psArray;
    Ref<MWClickableObject> upButton, downButton, selectButton;
    float distance = 10;

    static constexpr float SwitchTime = 0.8f;

    void Next0();
    void Next1();
    void CarUpAnimation();
    void IncreseCurrentIndex();
    void DecreseCurrentIndex();
    void PlaySwitchAnimation();
    void StartParticles();
    void StopParticles();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarScroller);
    void UpPressed();
    void DownPressed();
    void SelectPressed();
    void EnableButtons(bool enabled);
    void ShowEntry(int index, Vec3 at);
    Routine SinkAndRise();
    Routine Rise(Ref<MWCGarageCarInShop> entry);
    Routine SelectRun();
    RoutineSlot moving;
    Ref<MWCGarageCarInShop> selected;
};

// The simpler stand: a paged list of cars and one button that drives the car of the page shown out of the door.
class MWCGarageCarShopBuyButton : public MWBehaviour {
public:
    Ref<Menus::MWEScrollableObjectList> scrollable;
    std::vector<Ref<Engine::SceneObject>> carsInScrollable;
    Ref<Extensions::MWEClickObjectAnimation> SalonDoor;

    void Next0();
    void Next1();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarShopBuyButton);
    void Pressed();
    Routine Run(Ref<Engine::SceneObject> car);
    Required<MWClickableObject> button{this};
    Ref<Engine::SceneObject> leaving;
};

// Marks the showroom's sign; it does nothing.
class MWEBuyCar : public Engine::Behaviour {
private:
    MW_REFLECTED(MWEBuyCar);
};

} // namespace Mirrowen::Locations
