/*
 * Each frame the rope is turned towards lookAt, its angle is brought into the range 0 to 360, and
 * LengthAt gives the y scale for that angle. Without a lookAt nothing changes.
 */
#include "locations/petstore/playground/swing_rope.hpp"

#include <cmath>

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

std::optional<float> MWCPetStoreSwingRopes::LengthAt(float z, bool mirrored) {
    struct Row {
        float from, to, length;
    };
    // Bounds are exclusive and the rows leave gaps: straight at 20 gives 0.6, but exactly 15, or
    // 150, gives none and the last scale stays. The -1 lets an angle of exactly 0 match.
    static constexpr Row straight[] = {{30, 110, 0.4f}, {15, 30, 0.6f},   {-1, 15, 1},
                                       {240, 320, 1},   {335, 355, 1.2f}, {320, 335, 1.6f}};
    static constexpr Row turned[] = {{15, 30, 1.6f}, {240, 335, 0.4f}, {340, 360, 1}, {0, 15, 1.2f}};
    const auto pick = [z](const auto& rows) -> std::optional<float> {
        for (const Row& r : rows)
            if (z > r.from && z < r.to)
                return r.length;
        return std::nullopt;
    };
    return mirrored ? pick(turned) : pick(straight);
}

void MWCPetStoreSwingRopes::EachFrame() {
    if (!lookAt)
        return;
    Engine::Transform& t = GetTransform();
    const Vec3 target = lookAt->Position(), at = t.Position();
    // The factor turns radians into degrees. A seat straight below gives -90, and the added 90
    // makes that 0, the rope hanging down.
    const float a = std::atan2(target.y - at.y, target.x - at.x) * 57.29578f + 90;
    t.SetEulerAngles({0, 0, a});
    // fmod keeps the sign, so -20 stays -20 and becomes 340 below.
    float z = std::fmod(t.EulerAngles().z, 360.f);
    if (z < 0)
        z += 360;
    Vec3 scale = t.LocalScale();
    if (const std::optional<float> length = LengthAt(z, scale.x <= 0)) {
        scale.y = *length;
        t.SetLocalScale(scale);
    }
}

MW_COMPONENT(MWCPetStoreSwingRopes, MWBehaviour, lookAt);

} // namespace Mirrowen::Locations
