// The bathtub's tap: a press runs the water and fills the tub, the next lets it drain. The water fades up to full
// or away over a second and a half, the tap's stream running while it fills. The room keeps whether the tub is full.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHauntedHouseBathTap : public MWBehaviour {
public:
    static constexpr float FULL_ALPHA = 0.85f, FILL_TIME = 1.5f;

    Ref<Engine::SpriteRenderer> water;
    Ref<Extensions::MWEInstantiateParticleSystem> stream;
    Ref<Engine::AudioClip> fillSound, drainSound;
    bool filled = false;

    bool Changing() const { return fading.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { Settle(); }

private:
    void Turn();
    void Settle();
    void Stand();
    Routine Fade(float to);

    Required<MWClickableObject> clickable{this};
    RoutineSlot fading;
};

} // namespace Mirrowen::Locations
