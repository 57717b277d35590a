// The stewardess's buttons: each seat has a call button that lights when pressed and makes the answer button on the
// stewardess's panel blink; pressing the blinking answer button puts out every call and stops the blinking. A lit
// call button and a dark answer button hear no taps. The blinking is a frame animation on the answer button, one
// played by code (or, where a scene has one, a tapped one).
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportStuwardessAnswerBtn;

class MWCAirportStuwardessCallBtn : public MWInteractive {
public:
    Ref<MWCAirportStuwardessAnswerBtn> btn;
    Ref<Engine::SceneObject> turnedOnSprite;
    Ref<Engine::SceneObject> turnedOffSprite;
    bool isOn = false;

    void TurnOff();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
};

class MWCAirportStuwardessAnswerBtn : public MWInteractive {
public:
    bool isOn = false;
    std::vector<Ref<MWCAirportStuwardessCallBtn>> btns;

    void TurnOn();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
};

} // namespace Mirrowen::Locations
