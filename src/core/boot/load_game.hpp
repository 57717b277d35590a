// The boot in one component, without steps: it lets each of its preparations run, all at once, then loads the game
// scene in place of the boot scene and lets it activate once its load has reached 0.9. The scene is the build's
// scene at SceneToLoad, unless code named another one in OverrideScene and the build has it.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Core {

class LoadGame;

// Something the game needs before its scene loads (storage, resources); LoadGame awaits every one of them.
class PrepareLoadGameBase : public Engine::Behaviour {
public:
    // A task that finishes once prepared; an empty one counts as done.
    virtual Engine::Task<> PrepareAsync(LoadGame& loadGame) = 0;

private:
    MW_REFLECTED(PrepareLoadGameBase);
};

class LoadGame : public MWBehaviour {
public:
    int SceneToLoad = 1; // in the build's scenes
    std::vector<Ref<PrepareLoadGameBase>> _prepareBehaviours;

    // A scene file name ("house") to load instead, when the build has it; empty unless code sets it.
    static std::string& OverrideScene();
    // Whether some scene of the build has this file name, without folder and extension.
    static bool SceneExists(const std::string& name);

    // The running load; empty until the preparations are done. Progress stops at 0.9 until activation is allowed.
    const Engine::SceneLoad& SceneLoad() const { return _sceneLoad; }
    bool HasStartedLoad() const { return _started; }
    // The whole run: preparations, load and activation.
    const Engine::Task<>& Run() const { return _run; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(LoadGame);
    Engine::Task<> Prepare(Engine::CancellationToken cancel);
    void Load();

    Engine::SceneLoad _sceneLoad;
    Engine::Task<> _run;
    bool _started = false;
};

// The look of LoadGame's loading screen: a picture that turns at a steady rate and a text with the progress in
// percent, "100%" once the load reaches 0.9 as the boot's progress display shows it.
class LoadGameProgressDisplayBehavior : public Engine::Behaviour {
public:
    Ref<LoadGame> _loadGame;
    Ref<Engine::Text> _progressText;
    Ref<Engine::WorldText> _progressLabel; // the same text, drawn in the world
    Ref<Engine::SceneObject> _loadingImage;
    float _rotationSpeed = 8;
    Engine::Vec3 _rotationEuler{0, 0, -10}; // degrees a second, times the speed
    float _progress = 0;                    // 0 to 1, as shown

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(LoadGameProgressDisplayBehavior);
};

} // namespace Mirrowen::Core
