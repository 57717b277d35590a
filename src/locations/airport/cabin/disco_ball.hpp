// The cabin's disco button. A tap starts a party: a hatch opens in the ceiling, the disco ball comes down, then its
// music plays and the lights flash while the button blinks. The next tap stops the music and the lights, draws the
// ball back up and closes the hatch. A tap in the middle of a move turns it round from where the ball is.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportSoundsManager;

class MWCAiportDiscoBall : public MWInteractive {
public:
    Ref<Extensions::MWEObjectAnimation> lightsAnimation;
    Ref<Extensions::MWEObjectAnimation> bigLightsAnimation; // its object shows only while the party runs
    Ref<Engine::SceneObject> turnedOnButton;                // the button's lit picture
    Ref<Engine::SceneObject> door;                          // the ceiling hatch, shown while the ball is out
    Ref<MWCAirportSoundsManager> discoBallSound;            // the ball's music; its object is the ball that moves
    float topPos = 0, botPos = 0;                           // the ball's world y drawn up and let down
    bool isOn = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine DiscoBall();
    Routine ButtonBlink();
    Routine MoveBall(float to);

    RoutineSlot party, blink;
};

} // namespace Mirrowen::Locations
