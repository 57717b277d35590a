#include "core/utilities/render_utilities.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/object/component_changes.hpp"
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

// The chains of the groups asked about lately, kept while no transform has changed parent or place and no component
// has come or gone: only those decide which objects above a group hold groups of their own. A carried thing asks the
// same few every frame (a figure's regions against what holds them), and its walk up a deep tree reads an object and
// its components at every level.
class KeptChains {
public:
    // The chain from the outermost group down to this one, or false when it is deeper than a kept chain.
    bool Of(const Engine::SortingGroup& group, std::span<const Engine::SortingGroup* const>& out) {
        const std::uint64_t hierarchy = Engine::Transform::HierarchyChangeCount();
        const std::uint64_t components = Engine::ComponentChangeCount();
        if (hierarchy != hierarchy_ || components != components_) {
            hierarchy_ = hierarchy;
            components_ = components;
            for (Chain& c : chains_)
                c.group = nullptr;
        }
        Chain& c = chains_[SlotOf(group)];
        if (c.group != &group) {
            std::size_t n = 0;
            if (!InheritedSorting(group, c.links, n)) {
                c.group = nullptr;
                return false;
            }
            c.group = &group;
            c.count = static_cast<std::uint8_t>(n);
        }
        out = std::span<const Engine::SortingGroup* const>(c.links.data(), c.count);
        return true;
    }

private:
    // Groups lie in blocks of their kind at a fixed stride, so the low bits of their addresses alone can send
    // many to one slot: the address is mixed by a multiplication and the slot taken from the top bits of the product.
    static constexpr int SlotBits = 6;
    static std::size_t SlotOf(const Engine::SortingGroup& group) {
        const std::uint64_t mixed =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&group) >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> (64 - SlotBits));
    }

    struct Chain {
        const Engine::SortingGroup* group = nullptr;
        std::uint8_t count = 0;
        std::array<const Engine::SortingGroup*, 15> links{};
    };
    std::uint64_t hierarchy_ = 0, components_ = 0;
    std::array<Chain, std::size_t{1} << SlotBits> chains_{};
};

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
    thread_local KeptChains kept;
    std::span<const Engine::SortingGroup*const> ka, kb;
    // Both read before either is used: a chain of the one may be put out of the table by the other's.
    if (kept.Of(a, ka)) {
        std::array<const Engine::SortingGroup*, 15> copyA{};
        std::copy(ka.begin(), ka.end(), copyA.begin());
        const std::span<const Engine::SortingGroup* const> ca(copyA.data(), ka.size());
        if (kept.Of(b, kb))
            return InFront(ca, kb, a, b);
    }
    std::array<const Engine::SortingGroup*, 16> bufferA{}, bufferB{};
    std::size_t na = 0, nb = 0;
    if (InheritedSorting(a, bufferA, na) && InheritedSorting(b, bufferB, nb))
        return InFront(std::span(bufferA.data(), na), std::span(bufferB.data(), nb), a, b);
    const auto ca = GetTotalInheritedSorting(a);
    const auto cb = GetTotalInheritedSorting(b);
    return InFront(ca, cb, a, b);
}

} // namespace Mirrowen::Core
