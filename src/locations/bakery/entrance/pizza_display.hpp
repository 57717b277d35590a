// The pizza in the entrance's window: a tap pulls a slice out of it three times, the cheese stretching behind it.
// A save puts the slice and the cheese back at rest.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryPizzaAnimation : public MWInteractive {
public:
    Ref<Engine::Transform> cheese, pizzaSlice;
    Vec3 pizzaEndPosition;
    float cheeseEndScale = 2;

    bool Animating() const { return pizzaAnimation.IsRunning(); }

protected:
    void WhenStarted() override { ReadRest(); }
    void WhenSaving() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryPizzaAnimation);
    void ReadRest();
    void Pose(Vec3 slice, float cheeseY);
    Routine Pull();

    Vec3 pizzaDefaultPosition;
    float cheeseDefaultScale = 1;
    RoutineSlot pizzaAnimation;
};

} // namespace Mirrowen::Locations
