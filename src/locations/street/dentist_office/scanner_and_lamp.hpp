// The dentist's jointed things: the scanner arm, whose two rods bend to follow the finger that drags its head, and
// the lamp on its swinging rod, swung by dragging and switched on or off by a tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetDentistScanner : public MWInteractive {
public:
    Ref<Engine::Transform> mainRod, shortRod, scanner;
    float mainRodSpeed = 0.2f, shortRodSpeed = 0.2f;
    float length1 = 0, length2 = 0;
    Vec2 lastPos;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCStreetDentistScanner);
};

class MWCStreetDentistLamp : public MWInteractive {
public:
    Ref<Engine::Transform> lampRod, lamp;
    Ref<Engine::SceneObject> lights;
    Vec2 angleLimits{-60, 60};
    Ref<Engine::AudioClip> lampClickSound;
    bool isMoving = false;

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCStreetDentistLamp);
};

} // namespace Mirrowen::Locations
