/*
 * Registers the disc component with its one field, clipIndex.
 */
#include "extensions/music_and_media/cassettes.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEDisc, Core::MWBehaviour, clipIndex);

} // namespace Mirrowen::Extensions
