// A swipe throws a tapped ball of the basketball machine: up the further the finger went, sideways as far as it went
// sideways, kept inside the machine's limits; where the swipe ends the machine takes the ball and throws it at the
// hoop. A tap without a swipe hands the ball to the machine at once.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallBallThrow : public MWBehaviour {
public:
    static constexpr const char* MoveTween = "MoveTo";

    float throwDuration = 1; // tween time per unit of throw strength
    Engine::Ease throwType = Engine::Ease::Linear;
    float forceX = 1, forceY = 1;
    Vec2 limitX, limitY; // world (min, max) the thrown ball stays inside
    Core::RComponent basketHoop;
    std::vector<Core::RComponent> items; // the tappable balls

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCMallBallThrow);
    void Bind();
    void Clickable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void Clickable_OnPointerUp(Ref<MWBehaviour> sender, Vec2 position);
    void OnMoveToComplete(Ref<Engine::Transform> ball);
    void OnAfterLoad();

    std::unordered_map<Engine::ObjectId, Vec2> startPoints;
};

} // namespace Mirrowen::Locations
