#include "core/utilities/render_utilities.hpp"

#include <algorithm>
#include <array>
#include <span>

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

namespace {

// The chain from the outermost group down to this one, in a buffer of the caller's: asked for every candidate of
// every held frame, so it allocates nothing. False when the chain is deeper than the buffer.
bool InheritedSorting(const Engine::SortingGroup& group, std::span<const Engine::SortingGroup*> out, std::size_t& n) {
    n = 0;
    out[n++] = &group;
    for (Engine::Transform* at = group.GetTransform().Parent(); at; at = at->Parent())
        if (const Engine::Ref<Engine::SortingGroup> g = at->Owner().Get<Engine::SortingGroup>()) {
            if (n == out.size())
                return false;
            out[n++] = g.Get();
        }
    std::reverse(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

bool InFront(std::span<const Engine::SortingGroup* const> ca, std::span<const Engine::SortingGroup* const> cb,
             const Engine::SortingGroup& a, const Engine::SortingGroup& b) {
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

} // namespace

bool RenderUtilities::IsAInFront(const Engine::SortingGroup& a, const Engine::SortingGroup& b) {
    std::array<const Engine::SortingGroup*, 16> bufferA{}, bufferB{};
    std::size_t na = 0, nb = 0;
    if (InheritedSorting(a, bufferA, na) && InheritedSorting(b, bufferB, nb))
        return InFront(std::span(bufferA.data(), na), std::span(bufferB.data(), nb), a, b);
    const auto ca = GetTotalInheritedSorting(a);
    const auto cb = GetTotalInheritedSorting(b);
    return InFront(ca, cb, a, b);
}

} // namespace Mirrowen::Core
