/*
 * Registers the skeleton's fields; its behaviour stands inline in the header.
 */
#include "locations/museum/egyptian_room/rattling_skeleton.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCMuseumSkeleton, MWInteractive, skeletonSound, isPlaying);

} // namespace Mirrowen::Locations
