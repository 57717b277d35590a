// A sea anemone that closes when pressed, with a sound, stays shut for three seconds and opens again. Pressed while
// shut, it does nothing.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachAnemone : public MWBehaviour {
public:
    static constexpr float SHUT_TIME = 3;

    Ref<Engine::AudioClip> openSound, closeSound;

    bool Closed() const { return isClosed; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachAnemone);
    void HandleOnPointerDown();
    void HandleEndAnimationReached();
    Routine WaitAndReverse();
    void HandleStartAnimationReached();

    Required<Extensions::MWEObjectAnimation> anim{this};
    Required<MWClickableObject> clickable{this};
    bool isClosed = false;
    RoutineSlot reverse;
};

} // namespace Mirrowen::Locations
