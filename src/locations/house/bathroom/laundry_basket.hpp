// The laundry basket: it senses only clothes, stacks them one above the other, and lets only the top one be taken.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeBasketBathRoom : public MWResponse {
public:
    // The pieces' heights added up, in world units.
    float GetHeight() const;

protected:
    void WhenCreated() override;
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;

private:
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    void TopOnly();

    std::vector<Ref<MWDraggableObject>> draggableList; // in order of arrival, the last on top
};

} // namespace Mirrowen::Locations
