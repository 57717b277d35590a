#include "core/utilities/render_utilities.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

std::vector<const Engine::SortingGroup*> RenderUtilities::GetTotalInheritedSorting(const Engine::SortingGroup& group) {
    std::vector<const Engine::SortingGroup*> chain{&group};
    for (Engine::Transform* at = group.GetTransform().Parent(); at; at = at->Parent())
        if (const Engine::Ref<Engine::SortingGroup> g = at->Owner().Get<Engine::SortingGroup>())
            chain.push_back(g.Get());
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool RenderUtilities::IsAInFront(const Engine::SortingGroup& a, const Engine::SortingGroup& b) {
    const auto ca = GetTotalInheritedSorting(a);
    const auto cb = GetTotalInheritedSorting(b);
    const std::size_t n = std::min(ca.size(), cb.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (ca[i]->SortingOrder() > cb[i]->SortingOrder())
            return true;
        if (ca[i]->SortingOrder() < cb[i]->SortingOrder())
            return false;
    }
    if (ca.size() != cb.size())
        return ca.size() > cb.size();
    const Engine::Transform& ta = a.GetTransform();
    const Engine::Transform& tb = b.GetTransform();
    if (ta.Parent() == tb.Parent() && ta.Position().z == tb.Position().z)
        return ta.SiblingIndex() > tb.SiblingIndex();
    return ta.Position().z < tb.Position().z;
}

} // namespace Mirrowen::Core
