// The recycle bin on the sand, with a gauge on its front. Each piece of litter dropped in moves the needle one step
// on; anything else makes the needle swing forward and back. When the bin has taken its pieces, a heart pops out of
// it (while the room still hides a gift) and the gauge starts again. The bin takes nothing while the needle moves.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachRecycleBin : public MWBehaviour {
public:
    static constexpr float START_ANGLE = 120, MOVE_TIME = 1, HEART_RISE = 0.5f;
    static constexpr const char* LITTER = "garbage";

    Core::RGameObject indicator; // the needle, turned about z
    int trashItems = 4;          // pieces for a heart
    Ref<Engine::SceneObject> heart;
    std::vector<Ref<Engine::AudioClip>> sounds; // by the pieces still missing after a step
    int completeRadius = 240;                   // the needle's whole sweep, degrees

    int Items() const { return items; }
    float Angle() const { return angle; }
    const std::vector<int>& ZValues() const { return zValues; }
    void AfterAnimation(bool invalid);
    void EnableHeart(Ref<Engine::SceneObject> made);

protected:
    void WhenStarted() override;

private:
    void MoveIndicator(float destinationAngle, bool invalid);
    void TurnNeedle(float to, Engine::Ease ease, std::function<void()> done);
    std::vector<int> GetZValues() const;
    Routine GiveHeart();
    void InstantiateHeart();
    void HandleOnTrashReceived(Ref<MWDraggableObject> object);
    Held HoldCollider();

    Required<MWSocket> trashSocket{this};
    std::vector<int> zValues;
    int items = 0;
    float angle = START_ANGLE;
    Held moving, giving; // the bin's opening, shut while the needle moves and while a heart comes
    RoutineSlot givingHeart;
};

} // namespace Mirrowen::Locations
