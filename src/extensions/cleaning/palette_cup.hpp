// A palette cup: the colour that a make-up brush takes from the socket on the same object.
#pragma once

#include "engine/math/vec.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBrushColor : public MWBehaviour {
public:
    Engine::Color brushColor = Engine::Color::White();
};

} // namespace Mirrowen::Extensions
