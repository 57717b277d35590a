// The reception's colour changer: at start and at every tap its picture fades to a new colour drawn at random, and it
// takes the next tap once the fade is done.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolColorChanger : public MWBehaviour {
public:
    static constexpr float Step = 0.02f; // seconds between two colours of a fade

    Ref<Engine::SpriteRenderer> toBeColored; // the first below it when none is set
    float coloringDuration = 1;

    Routine ColorFlower();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolColorChanger);
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Held deaf;
    RoutineSlot fading;
};

} // namespace Mirrowen::Locations
