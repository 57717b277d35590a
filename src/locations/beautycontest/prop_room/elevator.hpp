// The elevator between the stage and the prop room. It is drawn twice, a platform in each room, and stands either
// up (at the stage) or down (in the prop room); the call button of each room sends it to the other end. Whatever
// lies on its floors rides along: the floors hang under one contents object, which goes under the platform that
// moves and then under the platform of the room where the elevator arrives. During a ride the hole's mask is drawn
// over the platform, the floors do not catch anything, and what lies on them is frozen so that it rides along;
// what sticks out over a floor's edge is put back in its middle first. A save or a load parks it at its end.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class EdgeCollider2D;
}
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCBeautyContestElevator : public MWBehaviour {
public:
    static constexpr float FallLift = 0.13f; // a falling item is put this far over its floor before it settles

    float elevatorMoveDurationProp = 1.5f, elevatorMoveDurationStage = 1.5f; // seconds, 0 to 3
    Core::RGameObject elevatorProproom, elevatorStage;                       // the two platforms
    Core::RGameObject goToStage, goToProp;
    Core::RComponent rElevatorPositionUpStage, rElevatorPositionDownStage;
    Core::RComponent rElevatorPositionUpProp, rElevatorPositionDownProp;
    Core::RComponent rElevatorContentsPlaceholderStage, rElevatorContentsPlaceholderProp;
    Core::RComponent rElevatorContents;
    Core::RComponent rButtonProproom, rButtonStage;
    Core::RComponent rHoleMask;
    int maskMaxSortingOrder = 0;
    Ref<Engine::AudioClip> sound;

    bool isUp = true;      // at the stage
    bool isMoving = false; // a ride runs, from the press to its arrival

    // A routine that brings one platform to the target; only the tweened one arrives with DoneMoving.
    Routine MoveElevator(Ref<Engine::Transform> objectToMove, Vec3 targetPosition, bool toTween, float duration);
    void MoveContents(Ref<Engine::Transform> itemToMove, Ref<Engine::Transform> targetParent);
    void PushItemsInIfTheyAreOutOfBounds();
    void DoneMoving();
    bool IsOnElevator(const Extensions::MWECharacterController& character) const;

    void HandlePointerDownStage();
    void HandlePointerDownProp();
    void HandleBeforeSave();
    void HandleAfterLoad();

    int MaskOriginalSortingOrder() const { return maskOriginalSortingOrder; }
    const std::vector<Ref<Engine::EdgeCollider2D>>& FloorColliders() const { return floorColliders; }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCBeautyContestElevator);
    void ResolvePlaces();
    void CollectFloors();
    void EnableFloors(bool on);
    void SetMaskOrder(int order);
    void Show(Core::RGameObject& object, bool shown);
    void Press(bool fromStage);
    void Ride(Ref<Engine::Transform> tweened, Vec3 to, float duration, Ref<Engine::Transform> other, Vec3 otherTo);
    void Park();
    void HandleCollision(const Engine::Collision2D& collision);
    void HandleBecomeVisible(Ref<MWBehaviour> sender);

    int maskOriginalSortingOrder = 0;
    std::vector<Ref<Engine::EdgeCollider2D>> floorColliders;
    Ref<Engine::Transform> elevatorContentsPlaceholderStage, elevatorContentsPlaceholderProp, elevatorContents;
    Ref<Engine::Transform> elevatorPositionUpStage, elevatorPositionDownStage;
    Ref<Engine::Transform> elevatorPositionUpProp, elevatorPositionDownProp;
    Ref<MWClickableObject> buttonProproom, buttonStage;
    Ref<Engine::SpriteRenderer> holeMask;
    RoutineSlot tweened, untweened;
};

} // namespace Mirrowen::Locations
