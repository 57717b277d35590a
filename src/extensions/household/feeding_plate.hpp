// A plate held to a mouth feeds the food lying on it as if the food itself were held there.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPlateFood : public MWInteractive {
public:
    Ref<MWEFoodItem> Food() const { return _food; }

protected:
    void WhenStarted() override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    void Received() { _food = FoodOnPlate(); }
    void Removed() { _food = {}; }
    Ref<MWEFoodItem> FoodOnPlate() const;

    Ref<MWDraggableObject> _draggableObject;
    Ref<MWEFoodItem> _food;
    Ref<MWSocket> _socket;
};

} // namespace Mirrowen::Extensions
