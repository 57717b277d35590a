// A button on the make-up table: pressed, it flashes its colour for a tenth of a second.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaButtonPressed : public Core::MWInteractive {
public:
    Color custom = Color::White();   // while pressed
    Color original = Color::White(); // at rest

    void OriginalColor();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    Required<Engine::SpriteRenderer> face{this};
    TimedCall back;
};

} // namespace Mirrowen::Locations
