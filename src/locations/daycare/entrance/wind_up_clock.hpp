// The wind-up clock over the door. A tap winds it: its two hands spin back by chance amounts for two seconds, and
// then the clock rocks and ticks; a tap while it winds or ticks stops the hands where they are and silences it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCloackAnumation : public MWBehaviour {
public:
    static constexpr float WindSeconds = 2;

    std::vector<Ref<Engine::SceneObject>> needles; // the hour hand, then the minute hand
    Ref<Engine::AudioClip> winding, loop;
    float delay = 0;

    bool Running() const { return animationOn; }
    void EndAnimation();

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    Ref<Engine::SceneObject> Needle(std::size_t i) const;

    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEObjectAnimation> objAnim;
    Ref<MWAudioController> windingSound, loopSound;
    bool animationOn = false;
};

} // namespace Mirrowen::Locations
