// An ice cream cone. Held over its scoop region, the ice cream spoon adds a scoop in the colour of what it carries,
// up to three; FillIcecream fills it with soft ice cream instead. Held at a doll's or an animal's mouth it is eaten
// a bite at a time: the scoops or the soft ice cream first, then the cone. Times are seconds.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEIcecreamHandler : public Core::MWInteractive {
public:
    float scoopDelay = 1; // how long the spoon hovers before a scoop is added
    Ref<MWEFoodItem> coneFoodItem;
    Ref<MWEFoodItem> scoopsIcecreamFoodItem;  // its pieces 0, 1 and 2 are the three scoops
    Ref<MWEFoodItem> spritesIcecreamFoodItem; // the soft ice cream

    void FillIcecream(Engine::Color colour);

protected:
    void WhenStarted() override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEIcecreamHandler);
    void SpoonOver(Ref<MWDraggableObject> spoon, Vec2 position);
    void TopEaten(Ref<MWBehaviour> sender);
    void ConeEaten();
    static void ShowFood(const Ref<MWEFoodItem>& food, bool on);
    Engine::Routine FlipSpoon(Ref<MWDraggableObject> spoon);

    Ref<MWDraggableObject> draggable;
    Ref<MWHovering> scoopRegion;
    bool listening = false; // to mouths: off once the cone is eaten
};

} // namespace Mirrowen::Extensions
