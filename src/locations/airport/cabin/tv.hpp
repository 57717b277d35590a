// The drop-down TV: it hides in the ceiling behind a hatch. A tap on the hatch slides it aside, lowers the TV and
// switches its picture on; a tap on the lowered TV toggles the picture and raises it again, and the hatch closes.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESpriteAnimation;
}

namespace Mirrowen::Locations {

// The screen: a looping picture and a small green light that shows while it plays.
class MWCAirportTV : public MWInteractive {
public:
    Ref<Extensions::MWESpriteAnimation> anim;
    Ref<Engine::SceneObject> greenButton;
    bool isOn = false;

    void TurnOn();
    void TurnOff();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
};

// The hatch in the ceiling, which lowers and raises the TV assembly.
class MWCAirportTVDoor : public MWInteractive {
public:
    float doorRightPos = 0;
    float doorLeftPos = 0.635f;
    float tvTopPos = 0.535f;
    float tvBotPos = -0.338f;
    Ref<Engine::SceneObject> TV;
    Ref<MWCAirportTV> anim;
    bool isOn = false; // lowered, or being lowered

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void CloseDoor();
    Routine OpenDoor();
    Routine ICloseDoor();
    Routine SlideHatch(float fromX, float toX, float fromScale, float toScale);
    Routine MoveTV(float fromY, float toY);

    RoutineSlot moving;
    Held shut; // the hatch hears no tap from its opening to the end of its closing
};

} // namespace Mirrowen::Locations
