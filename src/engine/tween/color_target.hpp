// What fades and colour tweens drive: anything that draws with a tint (sprites, world text, interface graphics).
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class IColorTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IColorTarget() = default;
};

} // namespace Mirrowen::Engine
