// The lamps over the DJ stage, a tap toy of their own: a tap swings every lamp to a new angle, and the lamps take the
// next tap once they have come to rest. The DJ stage's show sweeps and blinks them.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolRotateLights : public MWBehaviour {
public:
    static constexpr float Swing = 30; // degrees either way

    std::vector<Ref<Engine::SceneObject>> lights; // the lamps; each one's first child is its light

    void ActivateBoxcol() { deaf.Release(); }
    void StopAnimation();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolRotateLights);
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Held deaf;
};

} // namespace Mirrowen::Locations
