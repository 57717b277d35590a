/*
 * Runs the whole load as one coroutine, kept in _run from the moment the component starts. The
 * preparations are awaited together, then Load picks the scene and starts it with activation held
 * back, and the coroutine looks at the progress once a frame until it may activate. The display
 * component only reads that load, and shows no figure until _started is set.
 */
#include "core/boot/load_game.hpp"

#include <cmath>

#include "core/scenes/build_scenes.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

MW_REGISTER(PrepareLoadGameBase, Engine::Behaviour) {}
MW_COMPONENT(LoadGame, MWBehaviour, SceneToLoad, _prepareBehaviours);
MW_COMPONENT(LoadGameProgressDisplayBehavior, Engine::Behaviour, _loadGame, _progressText, _progressLabel,
             _loadingImage, _rotationSpeed, _rotationEuler, _progress);

std::string& LoadGame::OverrideScene() {
    static std::string scene;
    return scene;
}

bool LoadGame::SceneExists(const std::string& name) {
    return !BuildScenes::Named(name).empty();
}

void LoadGame::WhenStarted() {
    _run = Prepare(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> LoadGame::Prepare(Engine::CancellationToken cancel) {
    std::vector<Engine::Task<>> preparing;
    for (const Ref<PrepareLoadGameBase>& p : _prepareBehaviours)
        if (p)
            preparing.push_back(p->PrepareAsync(*this));
    co_await Engine::WhenAll(std::move(preparing));
    Load();
    // While activation is held back the progress goes no further than 0.9, so waiting for 1 here
    // would never end.
    while (_sceneLoad.Progress() < 0.9f) {
        if (cancel.IsCancelled())
            co_return;
        co_await Engine::NextFrame();
    }
    _sceneLoad.SetAllowActivation(true);
}

void LoadGame::Load() {
    Engine::SceneLoader* loader = Engine::SceneLoader::Current();
    if (!loader)
        throw std::runtime_error("there is no scene loader to load the game");
    std::string scene;
    // An override the build does not have gives an empty name, so it falls through to SceneToLoad
    // instead of failing.
    if (!OverrideScene().empty())
        scene = BuildScenes::Named(OverrideScene());
    if (scene.empty())
        scene = BuildScenes::At(SceneToLoad);
    if (scene.empty())
        throw std::runtime_error("the build has no scene at index " + std::to_string(SceneToLoad));
    _sceneLoad = loader->Load(scene, Engine::LoadMode::Single, false);
    // Set after _sceneLoad, so a display that sees HasStartedLoad true reads the load just
    // started.
    _started = true;
}

void LoadGameProgressDisplayBehavior::EachFrame() {
    if (_loadingImage)
        _loadingImage->GetTransform().Rotate(_rotationEuler * (_rotationSpeed * Engine::DeltaTime()));
    if (!_loadGame || !_loadGame->HasStartedLoad())
        return;
    const float p = _loadGame->SceneLoad().Progress();
    // Stretches 0 to 0.9 over the full scale: 0.45 shows as 50%, and anything from 0.9 up stays at
    // 100%.
    _progress = std::min(p / 0.9f, 1.f);
    const std::string text = std::to_string(static_cast<int>(std::floor(_progress * 100))) + "%";
    if (_progressText)
        _progressText->text = text;
    if (_progressLabel)
        _progressLabel->text = text;
}

} // namespace Mirrowen::Core
