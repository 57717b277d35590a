// A point part-way between two positions, for placing interface decorations; z is always 0.
#pragma once

#include <algorithm>

#include "engine/math/vec.hpp"

namespace Mirrowen::Core {

class FrontEndUtils {
public:
    // 30% of the way in x, at start's height.
    static Engine::Vec3 GetInterstitialPosition(Engine::Vec3 start, Engine::Vec3 end) {
        return {start.x + (end.x - start.x) * 0.3f, start.y + (end.y - start.y) * 0.f, 0};
    }
    // The fractions are clamped to [0, 1].
    static Engine::Vec3 GetInterstitialPosition(Engine::Vec3 start, Engine::Vec3 end, float xDif, float yDif) {
        return {start.x + (end.x - start.x) * std::clamp(xDif, 0.f, 1.f),
                start.y + (end.y - start.y) * std::clamp(yDif, 0.f, 1.f), 0};
    }
};

} // namespace Mirrowen::Core
