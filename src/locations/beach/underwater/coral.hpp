// A coral that wiggles when pressed: it plays its frames once and cannot be pressed again until they end. A save
// finds it pressable.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachCoralAnimation : public MWBehaviour {
public:
    bool Pressable() const { return !deaf.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    MW_REFLECTED(MWCBeachCoralAnimation);
    void Clickable_OnPointerDown();
    void Anim_onEndAnimReached() { deaf.Release(); }
    void HandleBeforeSave() { deaf.Release(); }

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> anim{this};
    Held deaf;
};

} // namespace Mirrowen::Locations
