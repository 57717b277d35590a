// The baking room's cake machine. A mixing bowl whose batter is made, held over the machine's batter socket, pours
// its batter in; the display then shows a bread type and one of its cakes, which the two pairs of arrows change (the
// upper half of a pair goes forward, the lower half back), while hints pulse over the arrows and the bake button. A
// press on the bake button bakes: after `delay` seconds whatever lies in the output falls out and the chosen cake
// comes out of its spawner with a puff. A bake a save interrupted is finished when the room starts again.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/bakery/baking_room/batter.hpp"

namespace Mirrowen::Locations {

class MWCBakeryCakeMachine : public MWBehaviour {
public:
    struct BreadResults {
        Ref<Engine::Sprite> breadresult;
        Core::RGameObject clickSpawner; // carries the MWClickSpawner whose pool holds this cake
        bool operator==(const BreadResults&) const = default;
    };
    struct BreadTypes {
        Ref<Engine::Sprite> breadType;
        std::vector<BreadResults> breadSpawnerAndSprite;
        int currentBreadResultIndex = 0; // each type keeps the cake last chosen for it
        bool operator==(const BreadTypes&) const = default;
    };

    static constexpr float HINT_WAIT = 2, HINT_TIME = 0.6f;

    // Hints over the type arrows, the cake arrows and the bake button.
    Ref<Engine::Transform> leftButtonAnimation, rightButtonAnimation, processButtonAnimatio;
    Ref<MWClickableObject> changeBread, changeBreadResults;
    Ref<Extensions::MWEInstantiateParticleSystem> psInst; // the batter stream
    Core::RComponent targetSock;                          // the output socket, emptied before each cake
    int currentBreadIndex = 0;
    Ref<Engine::SpriteRenderer> breadTypeSR, breadResultSR;
    std::vector<BreadTypes> breads;
    Ref<MWClickableObject> prepareFood; // child 0 pressed, child 1 idle
    bool isPreparingFood = false;
    bool hasAccepted = false; // the machine holds batter
    float delay = 3;
    Ref<Extensions::MWEInstantiateParticleSystem> puffInst;
    Ref<Engine::Transform> readySwitch; // child 0 ready, child 1 working
    Ref<Engine::AudioClip> pouringClip;
    Ref<MWSocket> sock; // the batter socket

    void ShowAll();
    void SpawnTarget();
    bool Pouring() const { return pour.Pouring(); }
    bool Baking() const { return bake.Pending(); }
    bool HintsPulsing() const { return fadeOut1.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryCakeMachine);
    Routine StartUp();
    bool Sock_DraggableIgnore(Ref<MWDraggableObject> draggable, Vec2) {
        return BatterPour::IgnoresAllButBowls(draggable);
    }
    void Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> bowl, Vec2);
    void Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> bowl, Vec2);
    void ChangeBread_OnPointerDown(Vec2 p);
    void ChangeBreadResults_OnPointerDown(Vec2 p);
    void PrepareFood_OnPointerDown();
    void SetSpriteForBread(int index);
    void GrowBoth();
    void StopHints();
    void SetLooks(bool working);
    Routine FadeOut(Ref<Engine::Transform> hint);

    BatterPour pour;
    TimedCall bake;
    RoutineSlot growType, growResult;
    RoutineSlot fadeOut1, fadeOut2, fadeOut3;
    RoutineSlot startUp;
};

} // namespace Mirrowen::Locations
