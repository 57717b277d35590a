// The row of five slots that the paint machine's colour and sticker screens share: a list of unlocked entries (child
// indices of a container) shown a window of five at a time, a frame over one slot that the arrows move, and a row
// that scrolls round, wrapping, once the frame is at an end and there are more entries than slots. With five or
// fewer every entry is in view, so the row never scrolls. Entries out of view wait at `parkedAt`, out of sight.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

struct Carousel {
    static constexpr int Slots = 5;

    std::vector<int> indices; // the unlocked entries, in row order
    int first = 0;            // row position in the leftmost slot; between -n and n, may be negative
    int selectPos = 0;        // the slot under the frame, 0 to 4

    int Count() const { return static_cast<int>(indices.size()); }
    // One wrap into the row.
    int SafeIndex(int index) const;
    // The row position under the frame.
    int RewardIndex() const { return SafeIndex(first + selectPos); }
    // The container's child index under the frame, or -1 with an empty row.
    int Selected() const;
    // Entries for the row positions in view, left to right.
    std::vector<int> InView() const;
    // One arrow step: moves the frame, or scrolls at an end; the row positions that leave the view are returned.
    std::vector<int> Step(int dir);
    // Lays the entries in view onto the slots and parks the rest.
    static void Lay(const Carousel& row, Engine::Transform* container,
                    const std::vector<Ref<Engine::SceneObject>>& slots, Vec3 parkedAt);
};

} // namespace Mirrowen::Locations
