/*
 * Moves the slice and stretches the cheese together: one routine feeds the same fraction to both
 * through Pose. The rest pose is read at the start and again after a load, and both the end of
 * each pass and a save return to it.
 */
#include "locations/bakery/entrance/pizza_display.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBakeryPizzaAnimation::ReadRest() {
    if (pizzaSlice)
        pizzaDefaultPosition = pizzaSlice->LocalPosition();
    if (cheese)
        cheeseDefaultScale = cheese->LocalScale().y;
}

void MWCBakeryPizzaAnimation::Pose(Vec3 slice, float cheeseY) {
    if (pizzaSlice)
        pizzaSlice->SetLocalPosition(slice);
    if (cheese)
        cheese->SetLocalScale({1, cheeseY, 1});
}

void MWCBakeryPizzaAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!pizzaAnimation.IsRunning())
        pizzaAnimation.Restart(this, Pull());
}

Routine MWCBakeryPizzaAnimation::Pull() {
    // Each pass takes 0.6 s out and 0.6 s back, 3.6 s in all.
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 from = pizzaSlice ? pizzaSlice->LocalPosition() : pizzaDefaultPosition;
        const float fromScale = cheese ? cheese->LocalScale().y : cheeseDefaultScale;
        // With fromScale 1 and cheeseEndScale 2, t = 0.5 gives a scale of 1.5.
        auto out = [this, from, fromScale](float t) {
            Pose(from + (pizzaEndPosition - from) * t, fromScale + (cheeseEndScale - fromScale) * t);
        };
        co_await Over(0.6f, out);
        Pose(pizzaEndPosition, cheeseEndScale);
        auto back = [this](float t) {
            Pose(pizzaEndPosition + (pizzaDefaultPosition - pizzaEndPosition) * t,
                 cheeseEndScale + (cheeseDefaultScale - cheeseEndScale) * t);
        };
        co_await Over(0.6f, back);
        Pose(pizzaDefaultPosition, cheeseDefaultScale);
    }
    co_await NextFrame();
}

void MWCBakeryPizzaAnimation::WhenSaving() {
    if (!pizzaAnimation.IsRunning())
        return;
    pizzaAnimation.Stop();
    Pose(pizzaDefaultPosition, cheeseDefaultScale);
}

void MWCBakeryPizzaAnimation::WhenLoaded() {
    // A pull still running would otherwise go on moving the parts that the load has placed.
    pizzaAnimation.Stop();
    ReadRest();
}

MW_COMPONENT(MWCBakeryPizzaAnimation, MWInteractive, cheese, pizzaSlice, pizzaEndPosition, cheeseEndScale);

} // namespace Mirrowen::Locations
