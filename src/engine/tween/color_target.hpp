// What fades and colour tweens drive: anything that draws with a tint. Renderers implement it.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class IColorTarget {
public:
    virtual Engine::Color Color() const = 0;
    virtual void SetColor(Engine::Color color) = 0;

protected:
    ~IColorTarget() = default;
};

} // namespace Mirrowen::Engine
