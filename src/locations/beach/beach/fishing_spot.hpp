// The fishing spot by the water: a doll seated there with a fishing rod in her right hand fishes by herself. The hook
// drops into the water with a little wave, waits, and comes up with a catch from the spot's pool, hanging there
// until the child takes it off; then the hook drops again. A fish does not stay in the hand: it leaps out of it, and
// one that lands in the sea dives away. Taking the rod or the doll away, the doll leaving the screen, or a save puts
// the rod back to rest; the last two send a catch still on the hook back to the pool. Distances are the hook's local
// units, times seconds of game time.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeachFishingSpot : public MWBehaviour {
public:
    static constexpr float REST_ANGLE = -60, HOOK_REST_Y = -0.3f, LINE_REST_Y = -0.2f, HOOK_UP_Y = -1;
    static constexpr float LINE_ABOVE_HOOK = 0.1f;
    static constexpr Vec2 LEAP{-5, 5};
    static constexpr const char* DOWN = "fishingDown";
    static constexpr const char* UP = "fishingUp";

    Ref<Engine::AudioClip> initiateSound, reelSound;
    Core::RGameObject wave; // shown where the line meets the water while the hook is down
    float depth = 5;
    float actionTime = 1.5f;
    float waitTime = 3;
    Engine::Event<> OnFishingStart; // at the end of each cast

    Ref<MWDraggableObject> Rod() const { return fishingRod; }
    Ref<MWSocket> Hook() const { return fishSocket; }
    bool Waiting() const { return bite.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleOnBeforeSave(); }

private:
    MW_REFLECTED(MWCBeachFishingSpot);
    void StartFishing();
    void SetupFishingRod(MWDraggableObject& rod);
    void RecalculateVisibilityWidth();
    void GoFishing();
    void WaitForFish();
    Routine WaitingForFish();
    void CatchFish();
    void UpdateLine();
    void FixLinePosition();
    void SetLineEnd(float y);
    void HandleOnReceivedFishSocket(Ref<MWDraggableObject> item);
    void HandleOnRemoveFishSocket(Ref<MWDraggableObject> item);
    void DetachHook();
    Routine AnimateFishJump(Ref<MWDraggableObject> fish);
    void StopCast();
    void ResetFishingRod();
    void HandleOnCharacterReceived(Ref<MWDraggableObject> item);
    void HandleOnCharacterRemoved();
    void HandleHandReceived() { StartFishing(); }
    void HandleHandRemoved() { ResetFishingRod(); }
    void ReturnCatch();
    void CharacterBecameInvisible();
    void CharacterBecameVisible();
    void HandleOnBeforeSave();

    Ref<MWSocket> socket; // the seat
    Ref<Core::MWClickSpawner> spawner;
    Ref<Extensions::MWECharacterController> character;
    Ref<MWSocket> handSocket;
    Ref<MWDraggableObject> fishingRod;
    Ref<Engine::SceneObject> fishingGo; // the rod's line and hook
    Ref<MWSocket> fishSocket;           // the hook
    Ref<Engine::LineRenderer> fishingLine;
    RoutineSlot bite;
};

} // namespace Mirrowen::Locations
