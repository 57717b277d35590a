// Glides its object to a world point at a steady speed, and reports arrival every frame while it is there.
#pragma once

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Core {

class MoveToTarget : public MWBehaviour {
public:
    Vec3 TargetPosition;
    float MoveSpeed = 0; // world units per second
    // Every frame in which the object is within 0.0015 of the target in x and y.
    Engine::Event<> ReachedTarget;

private:
    void EachFrame() override;
};

} // namespace Mirrowen::Core
