// The school's logo over its door: a tap makes it bounce, swelling, shrinking and settling again, and it hears no
// tap until it has settled.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolLogoAnim : public MWInteractive {
public:
    float kolvanTime = 0.15f; // seconds of one step of the bounce; the whole bounce takes four

    bool Bouncing() const { return deaf.Holding(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine DoScale();

    Ref<Engine::BoxCollider2D> boxCollider;
    Held deaf;
    RoutineSlot bounce;
};

} // namespace Mirrowen::Locations
