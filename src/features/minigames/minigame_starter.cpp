/*
 * Opens a minigame's scene on top of the room and puts the room back afterwards. StartMinigame
 * hides the menu and interface and darkens the view, then the Open routine loads the scene and
 * moves the camera to it; StopMinigame undoes all of it. opening_ covers the time until the load
 * is over, and currentGame names the game from the end of the delay onwards. What was changed in
 * the room is saved beside flags that say whether it still has to be restored, so the undoing
 * steps can be repeated without harm.
 */
#include "features/minigames/minigame_starter.hpp"

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/minigames/minigame_list.hpp"
#include "features/rewards/screen_fade.hpp"
#include "features/rewards/wheel_prizes.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Features {

MW_REGISTER(MinigameStarter, Engine::Behaviour) {
    MW_FIELDS(MinigameStarter, gamePosition, cameraBounds, sceneLoader, _hideUI, games);
    type.Event<&MinigameStarter::OnMiniGameStarted>("OnMiniGameStarted");
    type.Operation<&MinigameStarter::StopMinigame>("StopMinigame");
    type.Operation<&MinigameStarter::RestartMinigame>("RestartMinigame");
}

namespace {
// Register and Unregister must build the same key, so both use this: a game named "puzzle" becomes
// "minigame/puzzle".
std::string PrizeName(const MinigameData& game) {
    return "minigame/" + game.minigameName;
}
} // namespace

std::string MinigameStarter::SceneOf(const MinigameData& game) {
    return game.gameSceneName;
}

void MinigameStarter::WhenCreated() {
    Instance = Ref<MinigameStarter>(this);
    IMinigameStarter::Current() = this;
}

void MinigameStarter::WhenStarted() {
    if (!sceneLoader)
        sceneLoader = Get<Core::SupervisorSceneLoader>();
    if (!sceneLoader)
        sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (sceneLoader)
        sceneLoader->OnSceneUnloaded.Add<&MinigameStarter::SceneUnloaded>(this);
    // A prize can be called on long after this, so the callback holds Refs and does nothing once
    // the starter or the game's data is gone.
    for (const Ref<MinigameData>& game : games)
        if (game)
            LaterGames::Register(PrizeName(*game), [self = Ref<MinigameStarter>(this), game] {
                if (self && game)
                    self->StartMinigame(*game);
            });
}

void MinigameStarter::WhenDestroyed() {
    // Another starter may have taken the place since, and its entry must stay.
    if (IMinigameStarter::Current() == this)
        IMinigameStarter::Current() = nullptr;
    for (const Ref<MinigameData>& game : games)
        if (game)
            LaterGames::Unregister(PrizeName(*game));
    // Without this, a starter destroyed during a game would leave the interface hidden.
    uiHideHandle.Dispose();
}

namespace {
// Looks the bounds up when the field is empty and keeps what it finds in the caller's field for
// later calls.
Core::MWCameraBounds* Bounds(Ref<Core::MWCameraBounds>& cameraBounds) {
    if (!cameraBounds)
        cameraBounds = Core::MWCameraBounds::Instance();
    return cameraBounds ? cameraBounds.Get() : nullptr;
}
} // namespace

void MinigameStarter::StartMinigame(MinigameData& data) {
    // A minigame that prizes may name but that has no scene yet is not there: nothing is parked.
    if (data.gameSceneName.empty()) {
        Engine::LogInfo("The minigame {} is not there yet", data.minigameName);
        return;
    }
    // One minigame at a time: a second start while one opens or runs is not a new game.
    if (opening_ || currentGame) {
        Engine::LogInfo("Minigame {} asked for while {} is open", data.minigameName,
                        currentGame ? currentGame->minigameName : std::string("another"));
        return;
    }
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(false);
    // Fading in darkens the view; every way out of Open, and a stop while opening, must call
    // OnFadeOut to light it again.
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
    if (_hideUI && !uiHideHandle.IsHeld())
        uiHideHandle = _hideUI->GetHandle();
    if (Core::MWCameraBounds* bounds = Bounds(cameraBounds)) {
        // The guard above keeps this from running twice for one game: with a height of 2, a second
        // pass would save the 0 set here and the 2 would be lost.
        _cameraBounds = bounds->bonusHeight;
        bounds->bonusHeight = 0;
        boundsSaved_ = true;
    }
    // During the delay currentGame is still empty, so this flag alone blocks a second start and
    // tells StopMinigame there is something to stop.
    opening_ = true;
    opening.Restart(this, Open(Ref<MinigameData>(&data)));
    // Raised while the game is still opening; the scene is not loaded yet and may still fail to
    // load.
    OnMiniGameStarted.Raise(SceneOf(data));
}

Routine MinigameStarter::Open(Ref<MinigameData> game) {
    co_await Seconds(loadDelay);
    // The data went away during the delay. The camera has not moved yet, so undoing the settings
    // and lighting the view is enough.
    if (!game) {
        opening_ = false;
        UndoMinigameSettings();
        if (FadeInOut* fade = FadeInOut::Find())
            fade->OnFadeOut();
        co_return;
    }
    // Set before the load, so that a stop in the middle of it knows which scene to give up.
    currentGame = game;
    const std::string scene = SceneOf(*game);
    if (sceneLoader) {
        Engine::Task<> load = sceneLoader->StartSceneAdditiveAsync(scene, false);
        co_await Until([&load] { return load.IsDone(); });
    }
    opening_ = false;
    // A load that failed leaves no scene: the room comes back as it was, lit and with its interface.
    if (!sceneLoader || !Engine::World::Current().FindScene(scene)) {
        Engine::LogError("The minigame {} did not load; the room plays on", scene);
        currentGame = {};
        UndoMinigameSettings();
        if (FadeInOut* fade = FadeInOut::Find())
            fade->OnFadeOut();
        co_return;
    }
    if (MiniGameUIManager* list = MiniGameUIManager::instance.Get())
        list->HideMinigameUI();
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (cameras) {
        if (Engine::Transform* camera = cameras->CameraTransform()) {
            // Only x and y move: from (4, 1, -10) to a gamePosition of (100, 0) the camera goes to
            // (100, 0, -10).
            originPosition = camera->Position();
            camera->SetPosition({gamePosition.x, gamePosition.y, originPosition.z});
            parked_ = true;
        }
        cameras->SetCameraXPosition(gamePosition.x);
        cameras->DropAllObjects();
        if (Core::MWGeneralGameManager::RoomInformations* room = cameras->CurrentRoom()) {
            // The room is remembered by name and looked up again when undoing. Its old setting is
            // kept too, so a room whose slider was already disabled stays that way.
            currentRoom = room->RoomName;
            roomWasFixed_ = room->DisableSliderInThisRoom;
            room->DisableSliderInThisRoom = true;
        }
    }
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}

// Does nothing unless Open moved the camera, and only once for each move. The camera keeps its
// present z, so a depth changed during the game is not put back.
void MinigameStarter::RestoreCamera() {
    if (!parked_)
        return;
    parked_ = false;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        if (Engine::Transform* camera = cameras->CameraTransform()) {
            const Vec3 at = camera->Position();
            camera->SetPosition({originPosition.x, originPosition.y, at.z});
        }
        cameras->SetCameraXPosition(originPosition.x);
    }
}

// Can be called repeatedly: boundsSaved_ and an emptied currentRoom mark what is already restored,
// so a later call cannot overwrite newer values with old ones.
void MinigameStarter::UndoMinigameSettings() {
    if (Core::MWCameraBounds* bounds = Bounds(cameraBounds); bounds && boundsSaved_)
        bounds->bonusHeight = _cameraBounds;
    boundsSaved_ = false;
    uiHideHandle.Dispose();
    if (currentRoom.empty())
        return;
    if (Core::MWGeneralGameManager* rooms = Core::MWGeneralGameManager::Instance.Get())
        if (Core::MWGeneralGameManager::RoomInformations* room = rooms->ReturnReferencedRoom(currentRoom))
            room->DisableSliderInThisRoom = roomWasFixed_;
    currentRoom.clear();
}

void MinigameStarter::StopMinigame() {
    if (opening_) {
        // Stopped before its scene stood: the load is given up and the room comes back.
        opening.Stop();
        opening_ = false;
        if (FadeInOut* fade = FadeInOut::Find())
            fade->OnFadeOut();
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    if (MiniGameUIManager* list = MiniGameUIManager::instance.Get())
        list->ShowMinigameUI();
    RestoreCamera();
    UndoMinigameSettings();
    // Stopped during the delay, no load had begun, so there is no scene to close.
    if (!currentGame)
        return;
    const std::string scene = SceneOf(*currentGame);
    // Cleared before the scene is stopped, so that SceneUnloaded finds no current game and does
    // not run the closing a second time.
    currentGame = {};
    if (sceneLoader)
        sceneLoader->StopScene(scene);
}

void MinigameStarter::RestartMinigame() {
    // StopMinigame clears currentGame, so the game is held here first; with no current game this
    // only stops.
    Ref<MinigameData> game = currentGame;
    StopMinigame();
    if (game)
        StartMinigame(*game);
}

// The scene went without the starter's closing (the pause leaves it, say): the room comes back all the same.
void MinigameStarter::SceneUnloaded(std::string sceneName) {
    // Other scenes' unloading is ignored, and so is any during opening, when Open itself checks
    // whether the scene stands.
    if (!currentGame || opening_ || SceneOf(*currentGame) != sceneName)
        return;
    // The scene is already gone; with this cleared, StopMinigame restores the room without asking
    // the loader to stop it again.
    currentGame = {};
    StopMinigame();
}

// No save holds a zeroed bonus height, a hidden interface or a room without its slider; the minigame goes on.
void MinigameStarter::WhenSaving() {
    // The camera stays at the game and currentGame is kept, so the later StopMinigame still moves
    // the camera back and closes the scene.
    if (currentGame)
        UndoMinigameSettings();
}

} // namespace Mirrowen::Features
