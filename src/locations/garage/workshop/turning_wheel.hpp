// A car's wheel socket whose wheel turns as the car is driven, by so many degrees for each unit the car goes; a flat
// tyre does not turn, it stands upright.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarWheel;

class MWCGarageTireRotate : public MWBehaviour {
public:
    Ref<Engine::SceneObject> car; // the car whose clickable drives it
    float speed = 20;             // degrees of turn per world unit
    Ref<MWClickableObject> clickable;
    Ref<MWSocket> socket;
    Ref<MWCGarageCarWheel> wheel; // the wheel in the socket, looked up at each press
    Vec2 prevPos{0, 0};
    bool isChecked = false;

protected:
    void WhenStarted() override;

private:
    void Pressed();
    void Released();
    void Held(Vec2 pointer);
};

} // namespace Mirrowen::Locations
