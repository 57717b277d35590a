// The baking room's cake oven: a cake machine with an oven door. Batter from a finished mixing bowl goes in at its
// funnel as into the cake machine; then the player chooses in two steps, first the bread type (its arrows, a tap
// right of their middle going forward, and its tick), then one of that type's cakes (its arrows and its tick, which
// bakes). Baking opens the door to let an earlier cake fall out, shuts it at half the delay, and puts the new cake in
// the oven. A cut cake put back into the oven takes back its slices from wherever they lie in the room and is whole
// again; one whose slices cannot all be found is set aside until a later load finds them all. A save shuts a door
// left open on a bake; a bake a save interrupted comes out when the room starts.
#pragma once

#include <functional>
#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/bakery/baking_room/batter.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCBakeyCakeMachinev2 : public MWBehaviour {
public:
    struct BreadResults {
        Ref<Engine::Sprite> breadResult;
        Core::RGameObject clickSpawner; // carries the MWClickSpawner whose pool holds this cake
        bool operator==(const BreadResults&) const = default;
    };
    struct BreadTypes {
        Ref<Engine::Sprite> breadType;
        std::vector<BreadResults> breadSpawnerAndSprite;
        int currentBreadResultIndex = 0;
        bool operator==(const BreadTypes&) const = default;
    };

    static constexpr int WHOLE_CAKE_SLICES = 5;
    static constexpr float DOOR_FRAME_TIME = 0.1f, DISCARD_AFTER = 1, AFTER_LOAD = 0.2f;

    std::function<void()> OnProductBaked; // called when a bake starts
    Ref<MWClickableObject> changeBread, changeBreadResults, finishedChangeBread, finishedChangeBreadResults;
    Ref<Extensions::MWEInstantiateParticleSystem> psInst; // the batter stream
    Ref<MWClickableObject> doorHandler;
    std::vector<Ref<Engine::SceneObject>> door; // the door's frames: first shut, last open
    bool isOpen = false;
    Ref<Engine::AudioClip> openSound, closeSound;
    Core::RComponent targetSock; // the socket inside the oven
    int currentBreadIndex = 0;
    Ref<Engine::SpriteRenderer> breadTypeSR, breadResultSR;
    std::vector<BreadTypes> breads;
    bool isPreparingFood = false;
    bool disableRightButton = true; // the type step is locked
    bool disableLeftButton = true;  // the cake step is locked
    bool hasAccepted = false;
    float delay = 3;
    Ref<Extensions::MWEInstantiateParticleSystem> puffInst;
    Ref<Engine::Transform> readySwitch; // child 0 ready, child 1 working
    Ref<Engine::AudioClip> pouringClip, workingSound;
    Ref<MWSocket> sock;                               // the batter socket
    std::vector<Ref<MWDraggableObject>> missingSlice; // cut cakes set aside until all their slices are back

    void SpawnTarget();
    bool DoorSwinging() const { return doorAnimation.IsRunning(); }
    bool Pouring() const { return pour.Pouring(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCBakeyCakeMachinev2);
    Routine StartUp();
    bool Sock_DraggableIgnore(Ref<MWDraggableObject> draggable, Vec2) {
        return BatterPour::IgnoresAllButBowls(draggable);
    }
    void Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> bowl, Vec2);
    void Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> bowl, Vec2);
    void BatterIn();
    void ChangeBread_OnPointerDown(Vec2 p);
    void FinishedChangeBread_OnPointerDown();
    void ChangeBreadResults_OnPointerDown(Vec2 p);
    void FinishedChangeBreadResults_OnPointerDown();
    void DoorHandler_OnPointerDown();
    void TargetSockTemp_OnReceivedObject(Ref<MWDraggableObject> received);
    void SetSlicesBack(Core::MWClickSpawner& spawner);
    void DiscardSocket();
    void CloseDoor();
    void DoAfterLoad();
    void SwingDoor();
    Routine OpenCloseDoor();
    void SetSpriteForBread(int index);
    void SetSpriteForBreadResult();
    void ShowBread();
    void ShowBreadResult();
    void SetLamp(bool working);
    BreadTypes* ChosenType();

    BatterPour pour;
    Ref<MWSocket> targetSockTemp;
    RoutineSlot doorAnimation, growType, growResult, startUp;
    TimedCall discard, closing, bake, afterLoad;
};

} // namespace Mirrowen::Locations
