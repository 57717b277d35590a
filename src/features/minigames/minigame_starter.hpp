// The minigame starter: opens a minigame's scene over the room the child plays in and parks the room meanwhile (the
// bottom menu closed, the camera at the minigame area, held things dropped, the room's slider off, the interface
// hidden), and gives all of it back when the minigame ends, however it ends. One sits in the location's scene.
#pragma once

#include <string>
#include <vector>

#include "core/handles/ref_counter.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/minigame_link.hpp"

namespace Mirrowen::Core {
class MWCameraBounds;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core

namespace Mirrowen::Features {

class MinigameStarter : public Engine::Behaviour, public IMinigameStarter {
public:
    static constexpr float loadDelay = 0.5f;

    static inline Ref<MinigameStarter> Instance;

    Ref<MinigameData> currentGame; // the minigame on show; none when idle
    Vec3 originPosition;           // the camera before the minigame
    Vec3 gamePosition{71.25f, 24, 0};
    Ref<Core::MWCameraBounds> cameraBounds;
    Ref<Core::SupervisorSceneLoader> sceneLoader;
    std::string currentRoom; // the room whose slider is off, by name
    Engine::Event<const std::string&> OnMiniGameStarted;
    Ref<Core::ScriptableHandle> _hideUI; // held while a minigame runs: the location's interface hides
    float _cameraBounds = 0;             // the bonus height put aside
    // The games that prizes may name ("minigame/<name>").
    std::vector<Ref<MinigameData>> games;

    void StartMinigame(MinigameData& data) override;
    void StopMinigame();
    void RestartMinigame();

    // Between a start and the end of its load.
    bool IsOpening() const { return opening_; }
    bool IsRunning() const { return static_cast<bool>(currentGame); }
    bool HoldsInterface() const { return uiHideHandle.IsHeld(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MinigameStarter);
    Routine Open(Ref<MinigameData> game);
    // Gives the room back its bonus height, its slider and its interface.
    void UndoMinigameSettings();
    void RestoreCamera();
    void SceneUnloaded(std::string sceneName);
    static std::string SceneOf(const MinigameData& game);

    Core::RefCounter::Handle uiHideHandle;
    RoutineSlot opening;
    bool opening_ = false;
    bool parked_ = false;       // the camera stands at the minigame area
    bool roomWasFixed_ = false; // the room kept its camera still before the minigame
    bool boundsSaved_ = false;
};

} // namespace Mirrowen::Features
