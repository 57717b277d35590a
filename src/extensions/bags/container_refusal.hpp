// What every carried container keeps out: other containers, dolls, pets, piles, and things tagged as a big cake or a
// bag. Containers are bags, suitcases and gift boxes.
#pragma once

namespace Mirrowen::Core {
class MWDraggableObject;
}

namespace Mirrowen::Extensions {

bool ContainerRefuses(const Core::MWDraggableObject& thing);

} // namespace Mirrowen::Extensions
