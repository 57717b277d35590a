// The drinks filler's colouring: while the filler fills, the coloured part of the cup standing in it turns toward the
// drink's colour; stopped half-way, it keeps the colour it had reached, and the next fill goes on from there.
#pragma once

#include <string>

#include "locations/park/shared/colour_fade.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCBriskoWaterFillerColor : public MWCBrisko1Color {
public:
    float fillDuration = 1; // seconds
    Color color{1, 1, 1, 1};
    std::string targetName = "color"; // the cup's part that takes the colour

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBriskoWaterFillerColor);
    void FillStarted();
    void FillStopped();

    Ref<Extensions::MWEWaterFiller> waterFiller;
};

} // namespace Mirrowen::Locations
