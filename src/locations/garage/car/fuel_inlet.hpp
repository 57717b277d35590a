// The car's fuel: the inlet under its cap, whose level (in percent, 100 full) pouring raises, the pump's nozzle
// fills and driving burns; and the funnel socket on the car, into which a jerrycan pours once a funnel hangs there.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGarageGasFillUp : public MWBehaviour {
public:
    static constexpr float Full = 100;
    Ref<MWSocket> socket;
    float gasLvl = 0;
    Ref<Engine::SceneObject> car;                  // the body: which way it faces, and the collider the finger grabs
    Ref<Extensions::MWEClickObjectAnimation> anim; // the fuel cap; frame 0 is shut

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageGasFillUp);
    void HeldOver(Ref<MWDraggableObject> draggable, Vec2);
    void Left(Ref<MWDraggableObject> draggable, Vec2);
};

// The mark of a fuel funnel.
class MWCGarageGasFunell : public MWBehaviour {
private:
    MW_REFLECTED(MWCGarageGasFunell);
};

class MWCGarageGassFunellSocket : public MWBehaviour {
public:
    Ref<Engine::SceneObject> col; // shows the tester's ghost funnel
    Ref<MWCGarageGasFillUp> fill;
    Ref<MWSocket> socket;

    // A funnel hangs in the socket (an active funnel on the socket's object or below it).
    bool HasFunnel() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageGassFunellSocket);
    void Received();
};

} // namespace Mirrowen::Locations
