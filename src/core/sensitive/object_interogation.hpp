// The veto lists of carried things and sockets ("should this socket be ignored?"): the engine's Veto, under the name
// the game's classes know it by.
#pragma once

#include "engine/object/veto.hpp"

namespace Mirrowen::Core {

template <class... A>
using ObjectInterogation = Engine::Veto<A...>;

} // namespace Mirrowen::Core
