// Loads the overlay scenes (album, reward pass, minigames, gift shop, prize wheels) on top of the current location and
// unloads them again. While a load runs the room's music is muted, and the scene being loaded can read the arguments
// its caller passed (TryGetArgs, from its components' creation or start). Whatever way a load ends, finished, refused,
// stopped with the loader, or with a failing listener, it gives its mute handle and its argument entry back.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Core {

using SceneArguments = std::vector<std::any>;
using SceneArgumentsRef = std::shared_ptr<const SceneArguments>;

class SupervisorSceneLoader : public Engine::Behaviour {
public:
    // The progress (0..1) and the load, on which a caller that asked for deactivation allows activation.
    using Progress = std::function<void(float, Engine::SceneLoad&)>;

    // Scene names are content paths ("overlays/album"). Raised on the main thread.
    Engine::Event<std::string> OnSceneLoaded;
    // Also raised for a scene that was not loaded, so that callers can wait on both.
    Engine::Event<std::string> OnSceneUnloaded;

    // Additive, as a routine on this loader; only the last one is remembered, and stopped when the loader goes.
    void StartSceneAdditive(const std::string& sceneName, SceneArgumentsRef args = nullptr);
    // Completes when the scene is loaded; a load that cannot start logs and completes too. With needsDeactivation the
    // scene does not activate until the caller allows it through the load given to onProgress.
    Engine::Task<> StartSceneAdditiveAsync(std::string sceneName, bool needsDeactivation, Progress onProgress = nullptr,
                                           SceneArgumentsRef args = nullptr);
    // The same, in place of every loaded scene.
    Engine::Task<> StartSceneSingleAsync(std::string sceneName, bool needsDeactivation, Progress onProgress = nullptr,
                                         SceneArgumentsRef args = nullptr);
    // Starts the unload and returns; a failure is logged.
    void StopScene(const std::string& sceneName);
    Engine::Task<> StopSceneAsync(std::string sceneName);

    // The arguments passed to the load of this scene while it runs, when there are any.
    bool TryGetArgs(const Engine::Scene* scene, SceneArgumentsRef& args) const;

protected:
    void WhenDestroyed() override;

private:
    struct Loading;
    std::shared_ptr<Loading> Begin(const std::string& sceneName, SceneArgumentsRef args);
    Engine::Routine LoadRoutine(std::string sceneName, SceneArgumentsRef args);
    Engine::Task<> LoadAsync(std::string sceneName, Engine::LoadMode mode, bool needsDeactivation, Progress onProgress,
                             SceneArgumentsRef args);

    Engine::RoutineSlot start_;
    // An entry lives while its scene's load runs.
    std::shared_ptr<std::map<std::string, SceneArgumentsRef>> _args =
        std::make_shared<std::map<std::string, SceneArgumentsRef>>();
};

// In an overlay scene: closes it when the app goes to the background (unless the game ignores focus changes).
class PauseLeaveSceneBehaviour : public Engine::Behaviour {
public:
    Engine::Ref<SupervisorSceneLoader> sceneLoader; // found in the loaded scenes at start when empty
    std::string closingSceneName;

    bool LeavingSceneTriggered() const { return leavingSceneTriggered_; }
    void SetLeavingSceneTriggered(bool v) { leavingSceneTriggered_ = v; }

protected:
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    bool leavingSceneTriggered_ = false;
};

} // namespace Mirrowen::Core
