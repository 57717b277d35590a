// A limb of two segments, this object and its first child, that bends so that its end reaches a target point: the
// planar two-link formula. Lengths are world units, angles radians (the segments' local z angles are set in
// degrees). MoveBones is for the scene to call; it bends the limb only while toggleIK is set.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/object/component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEInverseKinematic : public Engine::Behaviour {
public:
    Core::RGameObject RtargetPos; // the point the limb reaches for
    float d1 = 0;                 // upper segment
    float d2 = 0;                 // lower segment
    bool invert = false;          // bend the other way
    bool toggleIK = false;        // apply the computed angles

    bool outOfRange = false; // the target lies beyond the limb's reach, or too near
    float theta1 = 0, theta2 = 0;

    Engine::Transform* TargetPos();
    Engine::Transform* Firstchild();
    void UpdateBones();
    void MoveBones();

protected:
    void WhenStarted() override { UpdateBones(); }

private:
    MW_REFLECTED(MWEInverseKinematic);
    Engine::Transform* targetPos = nullptr;  // looked up on first use; the target outlives the limb in a scene
    Engine::Transform* firstChild = nullptr; // a child of this object: lives as long as it
};

} // namespace Mirrowen::Extensions
