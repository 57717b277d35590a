// Where a renderer comes in the back-to-front order every view draws in, as a key that can be kept and compared:
// the enabled sorting groups on and above it, outermost first, then the renderer itself (or, for a renderer drawn in a
// block of its own, the block and its place in it). Each level weighs the sorting layer, then the order, then z (the
// smaller is in front) and last which was made or enabled later. Picking weighs the same keys, so that a finger takes
// what the child sees in front.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/object/transform.hpp"

namespace Mirrowen::Engine {

class Renderer;
class SceneObject;
class SortingGroup;

struct DrawKey {
    struct Level {
        int layer = 0, order = 0;
        float z = 0;
        std::uint64_t tie = 0;
    };
    std::array<Level, 9> levels{}; // up to 7 groups, then a block and the renderer
    int count = 0;
};

// Grows whenever the shape the order is worked out from changes: the hierarchy, or a sorting group or canvas that
// comes, goes or is switched on or off. What a renderer keeps of its key (the groups above it) is good while it stands
// still; the values of each level (layer, order, z) are read afresh every time. Read where it is asked for, since every
// drawing asks for it before anything else.
namespace Detail {
inline std::uint64_t drawStructureChanges = 0;
}
inline std::uint64_t DrawStructureVersion() {
    return Transform::HierarchyChangeCount() + Detail::drawStructureChanges;
}
// For sorting groups and canvases, when one comes, goes or is switched on or off.
inline void NoteDrawStructureChange() {
    ++Detail::drawStructureChanges;
}

DrawKey DrawKeyOf(const Renderer& r);
// The enabled sorting groups on and above a renderer, innermost first.
std::span<const SortingGroup* const> SortingGroupsOf(const Renderer& r);
// While one stands, a key asked for right after another of the same groups takes their levels from it instead of
// reading the groups again: for a walk through renderers in drawing order, during which no group changes.
class DrawKeyRun {
public:
    DrawKeyRun();
    ~DrawKeyRun();
    DrawKeyRun(const DrawKeyRun&) = delete;
    DrawKeyRun& operator=(const DrawKeyRun&) = delete;

private:
    bool outer_;
};
// The place of an object that draws nothing itself: the enabled groups on and above it.
DrawKey DrawKeyOf(const SceneObject& o);
// Whether a is drawn before b, behind it. A key that runs on where the other ends is drawn after it.
bool IsDrawnBefore(const DrawKey& a, const DrawKey& b);

} // namespace Mirrowen::Engine
