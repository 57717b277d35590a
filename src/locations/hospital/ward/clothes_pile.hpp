// A pile of folded clothes: each piece put on it lies on the one below, up to a limit, and the pile is drawn behind
// what stands before it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStackClothes : public MWBehaviour {
public:
    float offsetY = 0.1388f; // the gap between two pieces
    int maxNum = 0;          // the limit: the pile takes pieces while it holds fewer than one less than this

    bool HandleIgnore(Ref<MWDraggableObject> draggable, Vec2 position);
    void Rearrange();
    const std::vector<Ref<MWDraggableObject>>& Pile() const { return list; }

protected:
    void WhenStarted() override;

private:
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    static void Refit(MWDraggableObject& piece);

    Ref<MWSocket> socket;
    std::vector<Ref<MWDraggableObject>> list; // bottom first
};

} // namespace Mirrowen::Locations
