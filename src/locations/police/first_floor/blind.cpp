#include "locations/police/first_floor/blind.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPoliceCurtainSliding::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    lastMousePosition = position;
}

// The finger's place comes with each event: the clickable's own record of it is a frame behind while it drags.
void MWCPoliceCurtainSliding::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    const Vec2 p = position;
    float a = GetTransform().LocalScale().y;
    const bool grows = isLeft ? p.y < lastMousePosition.y : p.y > lastMousePosition.y;
    a += grows ? speed : -speed;
    a = std::clamp(a, minFloat, maxFloat);
    GetTransform().SetLocalScale({1, a, 1});
    lastMousePosition = p;
}

MW_REGISTER(MWCPoliceCurtainSliding, MWInteractive) {
    MW_FIELDS(MWCPoliceCurtainSliding, isLeft, speed, minFloat, maxFloat)
}

} // namespace Mirrowen::Locations
