// A tiled picture sized to a set width and height, again at every room change: the yard's stepping-stone path.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentSpriteTiler : public MWBehaviour {
public:
    float newWidth = 0, newHeight = 0;

    // Sizes a renderer that draws tiled, when both sizes are set.
    void Fit();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentSpriteTiler);
};

} // namespace Mirrowen::Locations
