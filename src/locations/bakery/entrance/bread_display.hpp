// The bread figure in the entrance's window: a tap makes it wave its two bread halves, bob its hat and roll its
// rolling pin, three times over a second and a half. A save puts every part back at rest.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryBreadAnimation : public MWInteractive {
public:
    Ref<Engine::Transform> breadLeft, breadRight, hat, roller;
    float upperLeftLimit = 20, lowerLeftLimit = -10, upperRightLimit = 10, lowerRightLimit = -20; // degrees
    float upperHatPos = 0.3f, lowerRollerPos = -0.2f;                                             // local y

    bool Animating() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryBreadAnimation);
    Routine Wave(Ref<Engine::Transform> half, float upper, float rest, float lower);
    Routine Bob(Ref<Engine::Transform> part, float target, float rest);
    static Routine Turn(Ref<Engine::Transform> part, float to, float seconds);
    static Routine Move(Ref<Engine::Transform> part, float toY, float seconds);

    float defaultLeftRotation = 0, defaultRightRotation = 0, defaultHatPos = 0, defaultRollerPos = 0;
    RoutineSlot leftSide, rightSide, hatCor, rollerCor;
};

} // namespace Mirrowen::Locations
