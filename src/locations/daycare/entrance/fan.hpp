// The fan on the entrance's wall. A tap on it switches it on, and its blades whirl a quarter turn after another; the
// next tap switches it off and the blades run down. Its breeze blows paper flakes from the first tap on.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCDaycareFann : public MWBehaviour {
public:
    static constexpr float QuarterSeconds = 0.3f;

    Ref<Engine::SceneObject> go;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    Routine Rotate();

    Required<MWClickableObject> clickable{this};
    RoutineSlot rotating;
    bool isOn = false;
};

class MWCDaycareFannParticleSystem : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> sys;

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
