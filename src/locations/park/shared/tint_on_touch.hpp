// A sprite that lights up in another colour for a while when one of its clickables is tapped or one of its sockets
// receives something, with a sound; it takes no second trigger until it is back in its own colour.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1OnTriggerColor : public MWBehaviour {
public:
    std::vector<Core::RGameObject> RTargets; // clickables or sockets
    Ref<Engine::SpriteRenderer> target;
    Color originalColor = Color::White();
    Color onReceiveColor = Color::White();
    float colorChangeDelay = 0;
    float onReceiveColorDuration = 1;
    Ref<Extensions::MWCMallSoundManager> colorChangeSoundManager;

protected:
    void WhenStarted() override { AfterLoad(); }
    void WhenLoaded() override { AfterLoad(); }

private:
    void AfterLoad();
    void Triggered();
    Routine Tint();

    RoutineSlot tint;
};

} // namespace Mirrowen::Locations
