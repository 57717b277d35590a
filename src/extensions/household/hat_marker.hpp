// Marks a hat that the dressing code treats apart.
#pragma once

#include "engine/object/component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class FixHats : public Engine::Behaviour {};

} // namespace Mirrowen::Extensions
