// The baby swing: a tap sets its seat rocking to the right, back, to the left and back, every 2 s, until the next
// tap brings it to rest in a second. A swing saved rocking rocks again after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStoresBabySwing : public MWBehaviour {
public:
    static constexpr float Leg = 0.5f; // each of the four moves
    static constexpr float Rest = 1.f; // back to rest when stopped
    static constexpr Vec2 Right{0.185f, 0.081f};

    bool isOn = false;
    Engine::Event<> OnSwingStart;

    Ref<Engine::SceneObject> Seat() const { return parentObj; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    void Tapped();
    Routine MoveSwing();
    void StopSeat();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SceneObject> parentObj;
    RoutineSlot swing;
};

} // namespace Mirrowen::Locations
