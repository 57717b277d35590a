// Values that room code and filters read and write on an object.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// Values for room code and filters to read and write: a kind label in strings, a colour index in ints.
class MWEDataHolder : public Engine::Behaviour {
public:
    bool bools = false;
    std::vector<bool> boolsArray;
    int ints = 0;
    float floats = 0;
    std::string strings;
    Engine::Color colors{1, 1, 1, 1};
    std::vector<Ref<Engine::SceneObject>> gameObjectsArray;

private:
    MW_REFLECTED(MWEDataHolder);
};

} // namespace Mirrowen::Extensions
