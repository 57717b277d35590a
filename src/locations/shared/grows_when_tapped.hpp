// A picture that grows or shrinks when tapped: between intervall.x and intervall.y (uniform local scales) over
// `duration` seconds after `delay`; a tap during a scaling turns it back from where it is, taking as long as the part
// already played. Other locations derive from it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeOnClickScale : public MWInteractive {
public:
    enum class purpose : std::int32_t { Increase = 0, Decrease = 1, Both = 2 };

    Ref<Engine::SceneObject> scalable;
    Vec2 intervall{0, 1};
    float delay = 0;
    float duration = 1;
    purpose myPurpose = purpose::Both;
    float lastTime = 0; // what a cut-short scaling still had left
    float endTime = 0;  // game time at which the running or cut-short scaling ends; 0 when none
    bool increase = false;

    // Starts the scaling after `delay`; a subclass that overrides it and still wants the scaling calls this one.
    virtual void Scale();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    Routine StartScale(float seconds);

    RoutineSlot scaling; // the wait and the scaling after it: a tap stops either

private:
    Routine Run(Vec3 from, Vec3 to);
};

} // namespace Mirrowen::Locations
