/*
 * Does the index arithmetic for a five-slot window over a row that wraps, and lays the container's
 * children out to match. `first` and `selectPos` are the whole state: Step changes them, and the
 * other methods derive the view from them.
 */
#include "locations/airport/apron/carousel.hpp"

#include <algorithm>

namespace Mirrowen::Locations {

int Carousel::SafeIndex(int index) const {
    const int n = Count();
    if (index < 0)
        return index + n;
    if (index >= n)
        return index - n;
    return index;
}

int Carousel::Selected() const {
    const int r = RewardIndex();
    // An empty row gives position 0, which fails the range test and so yields -1.
    return r >= 0 && r < Count() ? indices[static_cast<std::size_t>(r)] : -1;
}

std::vector<int> Carousel::InView() const {
    std::vector<int> out;
    const int m = std::min(Count(), Slots);
    for (int k = 0; k < m; ++k) {
        const int p = SafeIndex(first + k);
        if (p >= 0 && p < Count())
            out.push_back(indices[static_cast<std::size_t>(p)]);
    }
    return out;
}

std::vector<int> Carousel::Step(int dir) {
    const int n = Count();
    const int last = std::min(n - 1, Slots - 1);
    const int p = selectPos + dir;
    if (p >= 0 && p <= last) {
        selectPos = p;
        return {};
    }
    // Everything is in view already, so the frame just stays at its end.
    if (n <= Slots)
        return {};
    std::vector<int> leaving{SafeIndex(first), SafeIndex(first + last)};
    // With 7 entries, a step left from 0 makes `first` -1, which SafeIndex reads as 6. The
    // remainder keeps it within one wrap.
    first = (first + dir) % n;
    return leaving;
}

void Carousel::Lay(const Carousel& row, Engine::Transform* container,
                   const std::vector<Ref<Engine::SceneObject>>& slots, Vec3 parkedAt) {
    if (!container)
        return;
    // Every child is parked first, so entries that have left the view need no tracking.
    for (int i = 0; i < container->ChildCount(); ++i)
        container->Child(i)->SetPosition(parkedAt);
    const std::vector<int> shown = row.InView();
    for (std::size_t k = 0; k < shown.size() && k < slots.size(); ++k)
        if (slots[k] && shown[k] >= 0 && shown[k] < container->ChildCount())
            container->Child(shown[k])->SetPosition(slots[k]->GetTransform().Position());
}

} // namespace Mirrowen::Locations
