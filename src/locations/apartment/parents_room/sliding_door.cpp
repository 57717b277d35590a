#include "locations/apartment/parents_room/sliding_door.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCApartmentHomelessDoor::WhenStarted() {
    clickable->OnPointerDrag.Add<&MWCApartmentHomelessDoor::Dragged>(this);
}

// The door follows the finger up to a limit and stands there, so that it always comes back the other way.
void MWCApartmentHomelessDoor::Dragged(Vec2 position) {
    Engine::Transform& t = GetTransform();
    t.SetPosition({std::clamp(position.x, std::min(minX, maxX), std::max(minX, maxX)), t.Position().y, 0});
}

MW_COMPONENT(MWCApartmentHomelessDoor, MWBehaviour, maxX, minX);

} // namespace Mirrowen::Locations
