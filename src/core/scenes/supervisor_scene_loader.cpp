/*
 * Runs scene loads as routines or tasks of one shape: Begin takes the mute handle and enters the
 * arguments in the table, the engine load runs, OnSceneLoaded is raised, and the Loading record
 * gives both back when the coroutine ends. The arguments have to be entered before the load
 * starts, since the new scene's components may ask for them while it runs. Unloading holds no such
 * record and ends by raising OnSceneUnloaded. The pause behaviour at the end turns an app pause
 * into such an unload.
 */
#include "core/scenes/supervisor_scene_loader.hpp"

#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/room_mute.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Core {

// What one load holds: the mute handle and its argument entry. Both go back when it is destroyed, which is on every
// way out of the load, a stopped routine included. A later load of the same name that replaced the entry keeps it.
struct SupervisorSceneLoader::Loading {
    std::string name;
    SceneArgumentsRef args;
    // Shared with the loader, so that the table is still there to erase from if this record
    // outlives it.
    std::shared_ptr<std::map<std::string, SceneArgumentsRef>> table;
    RefCounter::Handle mute;

    ~Loading() {
        mute.Dispose();
        auto it = table->find(name);
        // Compared by pointer: with two loads of "overlays/album" running, the first to end finds
        // the second's arguments here and leaves them.
        if (it != table->end() && it->second == args)
            table->erase(it);
    }
};

std::shared_ptr<SupervisorSceneLoader::Loading> SupervisorSceneLoader::Begin(const std::string& sceneName,
                                                                             SceneArgumentsRef args) {
    auto loading = std::make_shared<Loading>();
    loading->mute = RoomMuteBehaviour::GetHandle();
    // An entry of its own even for no arguments, so that an earlier load's entry of this name is replaced.
    loading->args = args ? std::move(args) : std::make_shared<const SceneArguments>();
    loading->name = sceneName;
    loading->table = _args;
    (*_args)[sceneName] = loading->args;
    return loading;
}

namespace {
// Null, after a log, when there is no current loader or it does not know the scene; the load
// routines then end without raising OnSceneLoaded.
Engine::SceneLoader* LoaderFor(const std::string& sceneName) {
    Engine::SceneLoader* loader = Engine::SceneLoader::Current();
    if (!loader || !loader->Exists(sceneName)) {
        Engine::LogError("Cannot load scene! sceneName might be null!");
        return nullptr;
    }
    return loader;
}
} // namespace

void SupervisorSceneLoader::StartSceneAdditive(const std::string& sceneName, SceneArgumentsRef args) {
    start_.Restart(this, LoadRoutine(sceneName, std::move(args)));
}

Engine::Routine SupervisorSceneLoader::LoadRoutine(std::string sceneName, SceneArgumentsRef args) {
    // Held as a local for what its destruction does, so it must stay alive to the end of the
    // coroutine.
    const std::shared_ptr<Loading> loading = Begin(sceneName, std::move(args));
    Engine::SceneLoader* loader = LoaderFor(sceneName);
    if (!loader)
        co_return;
    Engine::SceneLoad load = loader->Load(sceneName, Engine::LoadMode::Additive);
    co_await load;
    // Raised while the record is still held: listeners run with the room muted and the arguments
    // still in the table.
    OnSceneLoaded.Raise(sceneName);
}

Engine::Task<> SupervisorSceneLoader::StartSceneAdditiveAsync(std::string sceneName, bool needsDeactivation,
                                                              Progress onProgress, SceneArgumentsRef args) {
    return LoadAsync(std::move(sceneName), Engine::LoadMode::Additive, needsDeactivation, std::move(onProgress),
                     std::move(args));
}

Engine::Task<> SupervisorSceneLoader::StartSceneSingleAsync(std::string sceneName, bool needsDeactivation,
                                                            Progress onProgress, SceneArgumentsRef args) {
    return LoadAsync(std::move(sceneName), Engine::LoadMode::Single, needsDeactivation, std::move(onProgress),
                     std::move(args));
}

Engine::Task<> SupervisorSceneLoader::LoadAsync(std::string sceneName, Engine::LoadMode mode, bool needsDeactivation,
                                                Progress onProgress, SceneArgumentsRef args) {
    const std::shared_ptr<Loading> loading = Begin(sceneName, std::move(args));
    Engine::SceneLoader* loader = LoaderFor(sceneName);
    if (!loader)
        co_return;
    // A save made just before (the back key's, the builder's) is still being written: the scene it leaves waits for
    // its commit across frames, the loading screen going on, rather than the next scene's set-up waiting in one.
    while (FileInterface::FileInterfaceSandbox::CommitInFlight())
        co_await Engine::NextFrame();
    // The last argument says whether the scene may activate by itself, hence the negation.
    Engine::SceneLoad load = loader->Load(sceneName, mode, !needsDeactivation);
    // Polled instead of awaited, so that onProgress is handed the load each frame and a caller
    // that asked for deactivation can allow activation there. A load that is done at the first
    // test never calls it, so callers can't count on a last report of 1.
    while (!load.IsDone()) {
        if (onProgress)
            onProgress(load.Progress(), load);
        co_await Engine::NextFrame();
    }
    OnSceneLoaded.Raise(sceneName);
}

void SupervisorSceneLoader::StopScene(const std::string& sceneName) {
    StopSceneAsync(sceneName);
}

Engine::Task<> SupervisorSceneLoader::StopSceneAsync(std::string sceneName) {
    // A scene that is not loaded goes straight to the event, without waiting a frame.
    if (Engine::Scene* scene = Engine::World::Current().FindScene(sceneName)) {
        if (Engine::SceneLoader* loader = Engine::SceneLoader::Current()) {
            Engine::SceneLoad unload = loader->Unload(*scene);
            while (!unload.IsDone())
                co_await Engine::NextFrame();
        } else {
            Engine::LogError("Cannot unload scene! sceneName might be null!");
        }
    }
    OnSceneUnloaded.Raise(sceneName);
}

bool SupervisorSceneLoader::TryGetArgs(const Engine::Scene* scene, SceneArgumentsRef& args) const {
    args = nullptr;
    if (!scene)
        return false;
    // Looked up by the scene's own name, which must therefore equal the name the load was given.
    auto it = _args->find(scene->Name());
    // The empty entry that Begin makes for a load without arguments counts as none here.
    if (it == _args->end() || !it->second || it->second->empty())
        return false;
    args = it->second;
    return true;
}

void SupervisorSceneLoader::WhenDestroyed() {
    // Ends the routine and with it the mute and the entry it holds. Loads started as tasks are not
    // in this slot.
    start_.Stop();
}

void PauseLeaveSceneBehaviour::WhenStarted() {
    // A loader set beforehand wins; otherwise the first one found is taken, and the reference
    // stays empty when there is none.
    if (sceneLoader)
        return;
    std::vector<Ref<SupervisorSceneLoader>> loaders = MWUtilities::FindAllComponentsOfType<SupervisorSceneLoader>();
    if (!loaders.empty())
        sceneLoader = loaders.front();
}

void PauseLeaveSceneBehaviour::WhenPaused(bool paused) {
    if (!paused)
        return;
    // Without a game manager the scene closes too; only a manager that is there and does not
    // listen to focus keeps it open.
    if (Ref<MWGameManager> game = MWGameManager::Instance(); game && !game->listenToFocusUnfocus)
        return;
    // Set even when there is no loader to close the scene.
    SetLeavingSceneTriggered(true);
    if (sceneLoader)
        sceneLoader->StopScene(closingSceneName);
}

MW_REGISTER(SupervisorSceneLoader, Engine::Behaviour) {
    type.Operation<&SupervisorSceneLoader::StopScene>("StopScene");
    type.Event<&SupervisorSceneLoader::OnSceneLoaded>("OnSceneLoaded");
    type.Event<&SupervisorSceneLoader::OnSceneUnloaded>("OnSceneUnloaded");
}
MW_COMPONENT(PauseLeaveSceneBehaviour, Engine::Behaviour, sceneLoader, closingSceneName);

} // namespace Mirrowen::Core
