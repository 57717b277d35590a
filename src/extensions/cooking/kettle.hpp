// A kettle that pours coffee: held with its spout over a cup's opening, it tips and snaps to the cup and the coffee
// rises, the faster the longer it pours; moved away or let go, it straightens and the coffee stops.
#pragma once

#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECoffeeCup;

class MWEKettle : public Core::MWInteractive {
public:
    Core::MWHoverTag hov;               // its tag is a cup's opening
    Ref<Engine::Transform> targetPoint; // the spout
    Engine::Vec3 rotatePoint;           // the first child's turn while pouring
    Ref<Engine::ParticleSystem> ps;
    Engine::Vec3 snapPosition; // the first child's offset from the opening while pouring
    bool isOver = false;
    bool alreadyCalled = false;
    Ref<Core::MWHovering> sock; // the opening it pours into

    Ref<MWECoffeeCup> Cup() const;

protected:
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEKettle);
    Engine::Transform* Body() const;
};

} // namespace Mirrowen::Extensions
