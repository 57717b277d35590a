// The content rule of rooms' saves. A saved room is rebuilt from its save, not from the scene, so inside a room's
// save hierarchy two things written in a scene do not come back after a restart: a field that refers straight to an
// object or component outside the hierarchy (the save keeps references within the tree, to assets, and the saved
// references that find their target again by its identifier), and a particle system (it has no saved form). The rule
// tells each at the line that writes it, as a mistake.
#pragma once

#include "engine/scene/content_checker.hpp"

namespace Mirrowen::Saving {

void CheckSaveHierarchies(Engine::BuiltContent& built);

} // namespace Mirrowen::Saving
