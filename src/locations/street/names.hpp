// The street's props know many things by a fragment of their object's name ("plate", "cup", "mallet"), as the
// scenes name them.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

inline std::string LowerName(const Engine::SceneObject& o) {
    std::string s = o.Name();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
inline std::string LowerName(const Engine::Component& c) {
    return LowerName(c.Owner());
}

inline bool NameHas(const Engine::Component& c, std::string_view part) {
    return LowerName(c).find(part) != std::string::npos;
}

} // namespace Mirrowen::Locations
