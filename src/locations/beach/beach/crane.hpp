// The crane by the sea. A press on its lever sends the cage down in two legs: first it sinks under the sea's surface
// by `surfaceDepth`, then it hangs under the underwater world's anchor and goes down by `underwaterDepth` to the
// sea floor; the next press brings it back the same way. What rides in the cage goes with it, and each leg's cable
// follows it. The lever cannot be pressed while the cage travels; a save finishes a ride at once, in the direction
// it was going, so the room is always saved with the cage at rest.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachCrane : public MWBehaviour {
public:
    static constexpr float BEACH_LEG_TIME = 2, UNDERWATER_LEG_TIME = 4, CABLE_BELOW = 0.3f;

    Core::RGameObject beachParent, underwaterParent;
    Core::RComponent rBeachLine, rUnderwaterLine, rLeverClickable;
    float surfaceDepth = 1.7f;
    float underwaterDepth = 7.3f;
    bool isSubmerged = false;

    // Its lever and cables are found and it listens to the lever.
    bool Ready() const { return ready; }
    // Puts the cage at the rest of the way it is going, its cables after it and the lever free.
    void ResetCrane();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCBeachCrane);
    Routine StartUp();
    void MoveCraneTo(Engine::Transform& parent, float yOffset);
    void EnableLever(bool state);
    void UpdateLine(const Ref<Engine::LineRenderer>& line);
    void HandleLeverOnPointerDown();
    void HandleOnEndAnimationReached() { SubmergeBeach(); }
    void HandleOnStartAnimReached() { SurfaceUnderwater(); }
    void SubmergeBeach();
    void SubmergeUnderwater();
    void SurfaceUnderwater();
    void SurfaceBeach();
    // One leg: the local y from where it is by `by` in `seconds`, the cable after it; `then` at its end.
    void Leg(float by, float seconds, Ref<Engine::LineRenderer> line, bool freezeLever, void (MWCBeachCrane::*then)());

    Ref<Engine::LineRenderer> beachLine, underwaterLine;
    Ref<MWClickableObject> leverClickable;
    Ref<Extensions::MWEObjectAnimation> leverAnimation;
    RoutineSlot startUp;
    bool ready = false;
};

} // namespace Mirrowen::Locations
