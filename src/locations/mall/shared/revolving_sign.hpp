// A thing that a tap turns through its poses, one after another, each in its own time: a revolving sign, a door that
// swings open and back. Taps while it turns are not heard; it stays in its last pose.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallClickRotate : public MWBehaviour {
public:
    struct State {
        Vec3 angle;     // the pose's angles, degrees
        float time = 0; // seconds to reach it
    };
    Ref<MWClickableObject> clickable; // what is tapped
    Ref<Engine::SceneObject> target;  // what turns
    std::vector<State> state;
    bool isRotating = false;

    void StartRotate();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallClickRotate);
    void Clickable_OnPointerDown();
    Routine Rotate();
};

} // namespace Mirrowen::Locations
