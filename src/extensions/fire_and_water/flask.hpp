// A flask for the laboratory stand; over a burning burner it smokes in its own colour.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFlask : public MWBehaviour {
public:
    Engine::Color particleColour{0, 0, 0, 0}; // the colour of its smoke

private:
    MW_REFLECTED(MWEFlask);
};

} // namespace Mirrowen::Extensions
