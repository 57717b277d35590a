// Which of two objects in nested sorting groups is drawn in front. Picking and sensing use it to choose the
// frontmost of several hits. Only sorting orders count, not sorting layers.
#pragma once

#include <vector>

#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Core {

class RenderUtilities {
public:
    static bool IsAInFront(const Engine::SortingGroup& a, const Engine::SortingGroup& b);
    // From the outermost group enclosing the given one down to the group itself.
    static std::vector<const Engine::SortingGroup*> GetTotalInheritedSorting(const Engine::SortingGroup& group);
};

} // namespace Mirrowen::Core
