// The lamps along the hotel's front. Each tap moves them on to the next of `effectNum` effects: all off, all on, an
// alternating blink, and a chaser that lights the row lamp by lamp and darkens it again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHotelLights : public MWInteractive {
public:
    static constexpr float blinkTime = 0.3f, chaseTime = 0.1f;

    std::vector<Ref<Engine::SpriteRenderer>> sprites; // the lamps
    int effectNum = 0;                                // how many effects a tap goes through
    int curNum = 0;                                   // the effect showing

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine YLightAnimation(int cur);
    void SetAll(bool on);

    RoutineSlot animation; // the lamps' routine is the lights' own, so that it ends with them
};

} // namespace Mirrowen::Locations
