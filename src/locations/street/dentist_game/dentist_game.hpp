// The dentist's tooth game. A tap on the big mouth's starter turns the office into a close-up of an open mouth:
// every tooth is dealt healthy, yellow (to brush) or dead (to pull), and a living tooth may carry a hole (to drill)
// and cavities (to scrub). The child drags the scrubber, the drill, the toothbrush and the pliers over the teeth;
// each fixed defect earns points and the meter climbs with them. When every dealt point is earned the meter
// celebrates and the game closes by itself. Leaving the room, or a save, closes it where the camera stands.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetDentistMiniGameTool;
class MWCStreetDentistMiniGameTray;

class MWCStreetDentistMiniGameManager : public MWBehaviour {
public:
    static constexpr int yellowToothPoint = 3;
    static constexpr int deadToothPoint = 6;
    static constexpr int greenToothPoint = 1;
    static constexpr int holePoint = 4;

    Vec3 camPos;
    Ref<Engine::Transform> teethParent;
    Ref<Engine::SceneObject> miniGameBody;
    Ref<MWClickableObject> gameStarterClickable;
    Ref<Engine::SceneObject> gameUI;
    Ref<Engine::SceneObject> toothMeter;
    std::vector<Ref<Engine::Sprite>> toothMeterStates;
    std::vector<Vec3> toothMeterStatePositions;
    Ref<Engine::Collider2D> cavityRemoverTrigger, holeRemoverTrigger, toothbrushTrigger, pliersTrigger;
    Ref<MWCStreetDentistMiniGameTool> cavityRemover, holeRemover, toothBrush, pliers;
    Ref<MWCStreetDentistMiniGameTray> tray;
    Ref<Engine::AudioClip> victorySound, drillSound, pullOutToothSound, dropToothSound;
    Ref<Core::ScriptableHandle> _scriptableHandle;

    int toothMeterState = 0;
    int badTeeth = 0;
    int fixedTeeth = 0;
    bool isPlaying = false;
    int brushedToothCount = 0;

    void StartGame();
    void RestartGame();
    void EndGame(bool setCameraBack);
    void FixedATooth(int points);
    // The meter's state for so many points earned of a total.
    static int MeterStateFor(int fixed, int total);
    void PlayDrillSound();
    void StopDrillSound();
    void PlayScrubSound();
    void StopScrubSound();
    void PlayBrushSound();
    void StopBrushSound();
    void SetScrubFactor(float factor);
    void SetBrushFactor(float factor);
    bool HoldsInterface() const { return _hideHandle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameManager);
    Routine Wiring();
    void HandleClick();
    void HandleRoomChanged();
    void DoAfterLoad();
    void DrillReleased();
    Routine DelayedEndGame(Ref<Engine::SceneObject> partGO);
    void Deal();

    Core::RoomInformations* GameRoom() const;
    std::string gameRoom; // the room whose slide the game switched off, by name
    Ref<MWAudioController> drillAc;
    Ref<MWClickableObject> cavityClickable, brushClickable;
    Core::RefCounter::Handle _hideHandle;
};

// The tray that slides in for a pulled tooth.
class MWCStreetDentistMiniGameTray : public MWBehaviour {
public:
    float hiddenXPos = 0, hiddenYPos = 0, shownXPos = 0, shownYPos = 0;
    bool willHideTray = false;

    void Init(MWCStreetDentistMiniGameManager& manager);
    void InstaHide();
    void Show();
    Routine ShowTray();

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameTray);
    Routine HideTray(Ref<Engine::Collider2D> plierSensor);
    Ref<MWCStreetDentistMiniGameManager> miniGame;
};

} // namespace Mirrowen::Locations
