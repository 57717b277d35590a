// A fish that crosses the underwater world by itself: it waits at one side a while, swims to the other, waits, and
// swims back, each pass at a height of its own. Tapped, it breathes out bubbles and darts two further ahead at
// twice its speed, then swims on.
#pragma once

#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachFish : public MWBehaviour {
public:
    static constexpr float DASH = 2;

    bool left = true; // the next pass starts at the left side
    float startTime = 0, endTime = 0;
    bool useRandomSpeed = false;
    float speed = 0; // units a second
    float leftPosition = 0, rightPosition = 0;
    float topPosition = 0, bottomPosition = 0;
    Ref<Engine::SceneObject> ps; // the bubbles' template

    // Copy the fish's current place into a limit, while laying out a scene.
    void SetLeftLimit() { leftPosition = GetTransform().LocalPosition().x; }
    void SetRightLimit() { rightPosition = GetTransform().LocalPosition().x; }
    void SetTopLimit() { topPosition = GetTransform().LocalPosition().y; }
    void SetBottomLimit() { bottomPosition = GetTransform().LocalPosition().y; }

    bool Swimming() const { return move.IsActive(); }
    Ref<Engine::SceneObject> Bubbles() const { return instantiatedPs; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachFish);
    Routine Swim();
    void StartSwim();
    void SpeedUp();
    void AddBubbles();
    void SetPositions();

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEObjectAnimation> anim;
    float endPosition = 0;
    Ref<Engine::SceneObject> instantiatedPs;
    RoutineSlot swim;
    Engine::Tween move;
};

} // namespace Mirrowen::Locations
