// The fisherman's spot at the water's edge: a figure seated there with a fishing rod in the right hand casts, waits
// and reels a fish up out of the spot's pool; the child takes the fish off the hook, and the rod casts again. The
// first cast of a rod comes from the scene. Picking up the rod, taking the figure away, the figure leaving the
// screen, or a save puts the rod back to rest. Distances are the hook's local units, times seconds of game time.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeachFishermanManager : public MWBehaviour {
public:
    static constexpr float REST_ANGLE = -60, LINE_BELOW_HOOK = 0.6f, REEL_UP = 1;
    static constexpr const char* TWEEN = "fishing";

    float depth = 2.8f;
    float time = 1;
    float waitTime = 3;
    Ref<Engine::AudioClip> goSound, reelSound;

    Ref<MWDraggableObject> Rod() const { return fishingPole; }
    Ref<MWSocket> FishSocket() const { return fishSocket; }
    bool Waiting() const { return bite.IsRunning(); }
    // A cast of the rod in the hand; nothing without one. The scene starts the first, taking a fish off the next.
    void GoFishing();

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleOnBeforeSave(); }

private:
    MW_REFLECTED(MWCBeachFishermanManager);
    void HandleOnCharacterReceived(Ref<MWDraggableObject> item);
    void HandleOnCharacterRemoved();
    void CharacterBecameVisible() { GetHandSocket(); }
    void CharacterBecameInvisible();
    void GetHandSocket();
    void GetFishingRod(Ref<MWDraggableObject> draggable);
    void UpdateLine();
    void WaitForFish() { bite.Restart(this, WaitingForFish()); }
    Routine WaitingForFish();
    void CatchFish();
    void HandleOnReceivedFishSocket(Ref<MWDraggableObject> fish);
    void HandleOnRemoveFishSocket();
    void ResetFishingRod();
    void HandleOnBeforeSave() { ResetFishingRod(); }
    Ref<Engine::SceneObject> LineObject() const;

    Ref<MWSocket> fishermanSocket;
    Ref<Extensions::MWECharacterController> character;
    Ref<MWSocket> handSocket;
    Ref<Core::MWClickSpawner> spawner;
    Ref<MWDraggableObject> fishingPole;
    Ref<Engine::LineRenderer> fishingLine;
    Ref<Engine::SceneObject> fishingHook;
    Ref<MWSocket> fishSocket;
    Vec3 fishingHookDefaultPosition;
    RoutineSlot bite;
};

} // namespace Mirrowen::Locations
