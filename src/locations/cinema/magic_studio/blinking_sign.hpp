// The studio's sign, which blinks between its two colours.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaSign : public Core::MWInteractive {
public:
    Color color1 = Color::White(), color2 = Color::White();
    float time = 1; // seconds each colour shows
    bool firstColorActive = false;

    void ChangeColor();

protected:
    void WhenStarted() override;

private:
    void Paint(Color c);

    TimedCall next;
};

} // namespace Mirrowen::Locations
