// A palette cup: the colour that a make-up brush takes from the socket on the same object.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

class MWEBrushColor : public Core::MWBehaviour {
public:
    Engine::Color brushColor = Engine::Color::White();

private:
    MW_REFLECTED(MWEBrushColor);
};

} // namespace Mirrowen::Extensions
