#include "locations/garage/street/garage_doors.hpp"

#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void OpenGarageDoor(const Core::RComponent& door) {
    Engine::Ref<Extensions::MWEClickObjectAnimation> animation = door.GetTarget<Extensions::MWEClickObjectAnimation>();
    if (!animation || static_cast<int>(animation->objects.size()) == animation->index + 1)
        return;
    animation->PlayAnimation(true);
}

} // namespace Mirrowen::Locations
