// The shutter over the pod's window: it rises when all three switches beside it are on, and comes down again as soon
// as any one of them is switched off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumOpenWindow : public MWBehaviour {
public:
    static constexpr float MoveTime = 2; // seconds from one end to the other

    Ref<MWClickableObject> button1, button2, button3;
    bool hasBeenClick1 = false, hasBeenClick2 = false, hasBeenClick3 = false;
    Ref<Engine::SceneObject> window; // the shutter
    Ref<Engine::Transform> UpPosition, downPosition;
    bool isDown = true;
    bool animationIsPlaying = false; // the shutter moves

    void Click1();
    void Click2();
    void Click3();

protected:
    void WhenStarted() override;

private:
    void Decide();
    Routine Move(Vec3 from, Vec3 to);

    RoutineSlot moving;
};

} // namespace Mirrowen::Locations
