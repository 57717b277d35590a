// The laying hen: food held at her beak is pecked up, and after every third portion she has eaten she lays an egg.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseHen : public MWBehaviour {
public:
    static constexpr int PortionsPerEgg = 3;

    int count = 0; // portions eaten towards the next egg

protected:
    void WhenStarted() override;

private:
    void Hover_OnDraggableEnterRegion(Ref<MWDraggableObject> draggable, Vec2);
    void Hover_OnDraggableLeaveRegion(Ref<MWDraggableObject> draggable, Vec2);
    void HandleConsumed();

    Ref<Core::MWClickSpawner> eggSpawner;
    Ref<MWHovering> hover;
    Ref<Extensions::MWEFoodItem> foodItem;
};

} // namespace Mirrowen::Locations
