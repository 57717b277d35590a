// The workshop's small props, each answering a tap or the frames beside it: the cash register whose drawer lets
// its notes out, a thing switched on and off, the coffee machine's steam, the door whose frames open its way, the
// fridge door that slides, the cup holder that tilts what it holds, the laptop whose screen lights when it is open,
// the pair of doors whose buttons open each other's, the screen that shows its pictures in turn and the dispenser
// whose placeholder goes when it is empty.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// Each release opens the drawer (the box shows, nothing comes out) or shuts it (the notes come out again).
class MWCGarageCashRegister : public MWBehaviour {
public:
    bool open = false;
    Ref<Engine::SceneObject> box;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCashRegister);
    void Released();
    Required<MWClickableObject> clickable{this};
    Required<Core::MWClickSpawner> spawner{this};
};

class MWCGarageClickableGameObjectOnOff : public MWBehaviour {
public:
    bool on = false;
    Ref<Engine::SceneObject> GO;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageClickableGameObjectOnOff);
    void Pressed();
    Required<MWClickableObject> clickable{this};
};

// Steam for two seconds after each press; presses close together each run their own two seconds.
class MWCGarageCoffeeMachineParticle : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> ps;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCoffeeMachineParticle);
    void Pressed();
    Routine Steam();
    Required<MWClickableObject> clickable{this};
};

// A door drawn in frames: open (its last frame) it lets things through, shut (its first) its collider blocks them.
class MWCGarageDoorSigen : public MWBehaviour {
public:
    Ref<Engine::BoxCollider2D> bc2d;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageDoorSigen);
    void Opened();
    void Shut();
    Required<Extensions::MWEClickObjectAnimation> anim{this};
};

// The fridge door slides along local x between its two places in a second, each press the other way.
class MWCGarageFridgeDoor : public MWBehaviour {
public:
    bool open = false;
    float startPos = 0;
    float targetPos = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageFridgeDoor);
    void Pressed();
    Routine Slide(float from, float to);
    Required<MWClickableObject> clickable{this};
    RoutineSlot sliding;
};

// The cup holder tips each cup it takes by 40 degrees.
class MWCGarageJuiceSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWDraggableObject> object);
    Required<MWSocket> socket{this};
};

class MWCGarageLeptopOn : public MWBehaviour {
public:
    Ref<Engine::SceneObject> screen;
    bool isUp = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageLeptopOn);
    void Closed();
    void Opened();
    Required<Extensions::MWEClickObjectAnimation> anim{this};
};

// Two doors, each opened by the other's button.
class MWCGarageOpenCloseDoor : public MWBehaviour {
public:
    Ref<MWClickableObject> clickable1, clickable2;
    Ref<Extensions::MWEClickObjectAnimation> anim1, anim2;
    bool notanim = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageOpenCloseDoor);
    void FirstPressed();
    void SecondPressed();
};

class MWCGarageScreenCtrl : public MWBehaviour {
public:
    int count = 0;
    std::vector<Ref<Engine::SceneObject>> images;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageScreenCtrl);
    void Pressed();
    Required<MWClickableObject> clickable{this};
};

// A dispenser: once its pool has given out everything, the placeholder standing for its contents goes.
class MWCGarageWndingItems : public MWBehaviour {
public:
    Ref<Engine::SceneObject> pool;
    Ref<Engine::SceneObject> placeholder;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageWndingItems);
    void Released();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
