// A frame animation played after a delay: an entrance door that the doorway's sensor opens a moment after the first
// doll comes over it and shuts when the last one has left. It opens only from its first frame, the door shut, and
// shuts only an open door; which way the frames run the animation decides itself, turning at each end. A tap plays
// it too, and every load shuts an open door after `delay` seconds.
#pragma once

#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallPlayObjectAnimation : public Core::MWInteractive {
public:
    Ref<MWEClickObjectAnimation> anim;
    float delay = 5; // seconds, for a caller that passes a negative delay

    // Opens: false when there is no animation or it does not rest at frame 0. Shuts: false when there is none or the
    // door is shut. A refused call still cancels a pending play.
    bool PlayAnimation(float wait);
    bool PlayInverseAnimation(float wait);

protected:
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMallPlayObjectAnimation);
    Engine::Routine PlayLater(float seconds);
    Engine::Routine ShutLater(float seconds);
    Engine::RoutineSlot pending;
};

} // namespace Mirrowen::Extensions
