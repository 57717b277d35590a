/*
 * Registers the value holder with reflection; the class has no behaviour of its own.
 */
#include "extensions/sockets/labels.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

// All the public fields are listed here; a field added to the class must be added here too for
// reflection to know it.
MW_COMPONENT(MWEDataHolder, Engine::Behaviour, bools, boolsArray, ints, floats, strings, colors, gameObjectsArray);

} // namespace Mirrowen::Extensions
