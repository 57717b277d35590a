// The bedroom's clothes shelf: a thing of a kind already on the shelf goes on top of the first one of its kind, so
// that alike things make one pile; a thing of a new kind lies on the shelf and starts a pile of its own. A thing
// that carries a pile of its own stays beside. When the bottom of a pile leaves, the next thing of its kind starts
// a new pile. The piles the shelf holds at the start and after each load count as its piles, so that a pile
// brought back from a save still takes its kind.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEStackable;
}

namespace Mirrowen::Locations {

class MWCGrandparentsStackInSocket : public MWBehaviour {
public:
    // The kinds that have a pile on the shelf, and the bottoms of those piles, in the order they came.
    const std::vector<std::string>& StackIds() const { return stackIDS; }
    const std::vector<Ref<Extensions::MWEStackable>>& Bases() const { return parentStackables; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void KnowPiles();
    void Received(Ref<MWDraggableObject> thing);
    void Removed(Ref<MWDraggableObject> thing);

    Required<MWSocket> socket{this};
    std::vector<std::string> stackIDS;
    std::vector<Ref<Extensions::MWEStackable>> parentStackables;
};

} // namespace Mirrowen::Locations
