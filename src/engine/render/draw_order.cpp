/*
 * Builds the keys that put renderers back to front and compares them level by level. A renderer's
 * key takes the sorting groups on and above it, kept in the renderer until DrawStructureVersion
 * changes, then adds one level of its own, or two in a sort block. While a DrawKeyRun stands, the
 * shared memo hands the group levels of one key to the next with the same groups. Neither is
 * locked, so these keys must be made on one thread at a time.
 */
#include "engine/render/draw_order.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Engine {

namespace {

// Seven groups and the two levels of a sort block fill the nine of DrawKey::levels, so raising
// this means growing that array too.
constexpr int MaxGroups = 7;
static_assert(MaxGroups <= Renderer::GroupChain::Size);

// The groups of the last key made while a run stands, and their levels.
struct RunMemo {
    bool running = false, valid = false;
    std::array<const SortingGroup*, MaxGroups> groups{};
    int count = 0;
    std::array<DrawKey::Level, MaxGroups> levels{};
};
RunMemo memo;

// The enabled groups on the object and above it, innermost first.
int FindGroups(const Transform* at, std::array<const SortingGroup*, MaxGroups>& groups) {
    int n = 0;
    // Beyond seven enabled groups the outermost are left out.
    for (; at && n < MaxGroups; at = at->Parent()) {
        Ref<SortingGroup> g = at->Owner().Get<SortingGroup>();
        if (g && g->IsActiveAndEnabled())
            groups[static_cast<std::size_t>(n++)] = g.Get();
    }
    return n;
}

// The levels of the groups, outermost first, from the groups innermost first.
void GroupLevels(const SortingGroup* const* groups, int n, DrawKey& k) {
    k.count = 0;
    for (int i = n - 1; i >= 0; --i) {
        const SortingGroup& g = *groups[i];
        // Going through 32 bits keeps a group's tie below 2^32, and so below the ties of blocks
        // and renderers, whatever the sign of its id.
        k.levels[static_cast<std::size_t>(k.count++)] = {
            SortingLayer::Value(g.sortingLayerID), g.SortingOrder(), g.GetTransform().Position().z,
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(g.Id()))};
    }
}

void GroupsOf(const Transform* at, DrawKey& k) {
    std::array<const SortingGroup*, MaxGroups> groups{};
    GroupLevels(groups.data(), FindGroups(at, groups), k);
}

} // namespace

std::span<const SortingGroup* const> SortingGroupsOf(const Renderer& r) {
    // The walk up the hierarchy for the groups is the costly part of a key, and the groups seldom change.
    Renderer::GroupChain& chain = r.groupChain_;
    if (const std::uint64_t now = DrawStructureVersion(); chain.version != now) {
        std::array<const SortingGroup*, MaxGroups> groups{};
        chain.count = FindGroups(&r.GetTransform(), groups);
        std::copy(groups.begin(), groups.end(), chain.groups.begin());
        chain.version = now;
    }
    return {chain.groups.data(), static_cast<std::size_t>(chain.count)};
}

DrawKey DrawKeyOf(const Renderer& r) {
    DrawKey k;
    SortingGroupsOf(r);
    const Renderer::GroupChain& chain = r.groupChain_;
    if (!memo.running) {
        GroupLevels(chain.groups.data(), chain.count, k);
    } else if (memo.valid && memo.count == chain.count &&
               std::equal(chain.groups.begin(), chain.groups.begin() + chain.count, memo.groups.begin())) {
        std::copy(memo.levels.begin(), memo.levels.begin() + chain.count, k.levels.begin());
        k.count = chain.count;
    } else {
        GroupLevels(chain.groups.data(), chain.count, k);
        // Stored before the renderer's own level is added, so the memo holds group levels alone.
        std::copy(chain.groups.begin(), chain.groups.begin() + chain.count, memo.groups.begin());
        std::copy(k.levels.begin(), k.levels.begin() + chain.count, memo.levels.begin());
        memo.count = chain.count;
        memo.valid = true;
    }
    auto& levels = k.levels;
    if (Renderer::SortBlock b; r.InSortBlock(b)) {
        levels[static_cast<std::size_t>(k.count++)] = {SortingLayer::Value(b.layerId), b.order, b.z,
                                                       (1ull << 39) + b.id};
        // Inside one block the level above is equal, so place decides, then the enable sequence;
        // layer and z stay 0 to have no say.
        levels[static_cast<std::size_t>(k.count++)] = {0, b.place, 0, (1ull << 40) + r.EnableSequence()};
        return k;
    }
    levels[static_cast<std::size_t>(k.count++)] = {SortingLayer::Value(r.SortingLayerId()), r.SortingOrder(),
                                                   r.GetTransform().Position().z, (1ull << 40) + r.EnableSequence()};
    return k;
}

DrawKeyRun::DrawKeyRun() : outer_(!memo.running) {
    // A run inside another leaves the memo to the outer one.
    if (outer_) {
        memo.running = true;
        memo.valid = false;
    }
}

DrawKeyRun::~DrawKeyRun() {
    if (outer_)
        memo = {};
}

DrawKey DrawKeyOf(const SceneObject& o) {
    DrawKey k;
    GroupsOf(&o.GetTransform(), k);
    return k;
}

// The first difference decides: a renderer of order -10 in a group of order 5 is drawn after a
// lone one of order 3 on the same layer, since 5 meets 3 first.
bool IsDrawnBefore(const DrawKey& a, const DrawKey& b) {
    const int n = std::min(a.count, b.count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const DrawKey::Level &x = a.levels[i], &y = b.levels[i];
        if (x.layer != y.layer)
            return x.layer < y.layer;
        if (x.order != y.order)
            return x.order < y.order;
        if (x.z != y.z)
            return x.z > y.z; // the smaller z is in front, so drawn later
        if (x.tie != y.tie)
            return x.tie < y.tie;
    }
    // Equal keys give false both ways, as sorting needs.
    return a.count < b.count;
}

} // namespace Mirrowen::Engine
