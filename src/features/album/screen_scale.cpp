/*
 * Turns the screen's width-to-height ratio into one factor for x and y, leaving z at 1.
 */
#include "features/album/screen_scale.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(ScaleObjectBehaviour, MWBehaviour, minScale, maxScale);

Vec3 ScaleObjectBehaviour::ScaleForAspect(float aspect) const {
    // Aspect 1.83 gives t = 0.5, so minScale 1 and maxScale 2 yield 1.5.
    const float t = std::clamp((aspect - 1.33f) / (2.33f - 1.33f), 0.f, 1.f);
    const float s = minScale + (maxScale - minScale) * t;
    return {s, s, 1};
}

Vec3 ScaleObjectBehaviour::GetScreenScaleSize() const {
    const Vec2 size = Engine::Canvas::Screen().size;
    // A screen without height counts as aspect 1, which avoids a division by zero.
    return ScaleForAspect(size.y > 0 ? size.x / size.y : 1.f);
}

void ScaleObjectBehaviour::WhenStarted() {
    GetTransform().SetLocalScale(GetScreenScaleSize());
}

} // namespace Mirrowen::Features
