// The souvenir shop's sign: a tap swings its shopping bag left and right twice, back to where it hangs.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportSouvenirShopIcon : public MWBehaviour {
public:
    float time = 0.25f;           // seconds of each swing step
    float rotate = 15;            // tilt at a swing's end, degrees
    Vec3 moveLeft{}, moveRight{}; // world positions at the two ends
    Ref<Engine::SceneObject> bag;

protected:
    void WhenStarted() override;

private:
    void Clicked() { Engine::StartRoutine(*this, Move()); }
    Routine Move();

    Required<MWClickableObject> clickable{this};
    Vec3 downPos{};
};

// The weighing machine's sign: a tap sinks its bag onto the scale while the arrow turns, then lifts it again.
class MWCAirportWeighingMachineIcon : public MWBehaviour {
public:
    float time = 0.4f;     // seconds of each half
    float arrowRot = 0.5f; // whole turns of the arrow
    float bagPosDown = 0;  // world y of the bag on the scale
    Ref<Engine::SceneObject> bag, arrow;

protected:
    void WhenStarted() override;

private:
    void Clicked() { Engine::StartRoutine(*this, Move()); }
    Routine Move();

    Required<MWClickableObject> clickable{this};
    Vec3 bagPosUp{};
};

} // namespace Mirrowen::Locations
