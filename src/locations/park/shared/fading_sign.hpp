// A sign that fades in and out by turns: each toggle fades the other way from the colour it shows, switching the
// sign on before it fades in and off once it has faded out. A toggle can come from its being switched on, from an
// on/off signal it follows, or from a scene binding.
#pragma once

#include <cstdint>

#include "locations/park/shared/colour_fade.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1Trigger;

class MWCBrisko1FadeInFadeOut : public MWCBrisko1Color {
public:
    enum class State : std::int32_t { FadeIn = -1, FadeOut = 1 };

    Ref<Engine::SpriteRenderer> target;
    float duration = 1, delay = 0;
    State lastState = State::FadeOut;
    bool fadeInFadeOutOnEnable = false;
    bool setActiveFalseOnFinish = false;
    Ref<MWCBrisko1Trigger> trigger;

    void FadeInFadeOut();
    void FadeIn();
    void FadeOut();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override { StopAllRoutines(); }

private:
    Routine Fade(bool in);
};

} // namespace Mirrowen::Locations
