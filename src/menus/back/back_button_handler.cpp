/*
 * Routes a press of the back key to one handler from a shared list, kept in ascending order and
 * walked from its end. Handlers enter through Join, called at start or on enabling as
 * WhileEnabledOnly decides. The chain polls the key each frame and asks HandlesBack before it
 * acts. Dead references are swept out before an insert and before a walk. The handler kinds below
 * change room, quit, load or unload a scene, or destroy their own object.
 */
#include "menus/back/back_button_handler.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/device.hpp"
#include "engine/input/input.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(BackButtonHandler, Engine::Behaviour);
MW_COMPONENT(RoomBackButtonHandler, Core::MWBehaviour);
MW_COMPONENT(DestroyOnBackButton, Core::MWBehaviour);
MW_REGISTER(BackButtonInvokeEvent, Core::MWBehaviour) {
    type.Field<&BackButtonInvokeEvent::Priority>("Priority");
    type.Event<&BackButtonInvokeEvent::OnBack>("OnBack");
}

MW_COMPONENT(UIPopupBackHandler, Core::MWBehaviour, Popup, Priority);
MW_COMPONENT(LoadSceneOnBackButton, Core::MWBehaviour, _sceneLoader, _sceneName, _asSingleMode, _includeSave, _order);
MW_COMPONENT(UnloadSceneOnBackButton, Core::MWBehaviour, _sceneLoader, sceneName, order);

BackButtonHandler& BackButtonHandler::Handler() {
    if (!instance_) {
        Engine::World& world = Engine::World::Current();
        Engine::SceneObject* o = Engine::SceneObject::Create("BackButtonHandler", &world.PersistentScene());
        instance_ = Ref<BackButtonHandler>(&o->Add<BackButtonHandler>());
    }
    return *instance_;
}

void BackButtonHandler::AddHandler(BackButtonHandlerBase& handler, int order) {
    DropDestroyed();
    // Strictly greater, so equals keep their order of arrival: adding 2 to 1, 2, 100 puts it just
    // before 100, and the backward walk meets it ahead of the older 2.
    auto at = std::find_if(handlers.begin(), handlers.end(), [&](const auto& e) { return e.second > order; });
    handlers.insert(at, {Ref<BackButtonHandlerBase>(&handler), order});
}

void BackButtonHandler::RemoveHandler(const BackButtonHandlerBase& handler) {
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& e) { return e.first.Get() == &handler; });
    if (it != handlers.end())
        handlers.erase(it);
}

// Dead entries are skipped, not erased, which keeps this const; the list itself may be longer than
// the count.
std::size_t BackButtonHandler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(handlers.begin(), handlers.end(), [](const auto& e) { return bool(e.first); }));
}

void BackButtonHandler::DropDestroyed() {
    std::erase_if(handlers, [](const auto& e) { return !e.first; });
}

void BackButtonHandler::EachFrame() {
    if (!Engine::Input::BackKeyDown())
        return;
    DropDestroyed();
    // A handler may change the chain as it acts: the walk ends there.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        BackButtonHandlerBase* handler = it->first.Get();
        // A handler that declines lets the key fall to the next one down: a hidden pop-up at 100
        // passes it on to an entry at 2.
        if (handler && handler->HandlesBack()) {
            handler->HandleBackButton();
            return;
        }
    }
}

void BackButtonHandler::WhenDestroyed() {
    // Another instance being destroyed must not clear the reference to the chain in use.
    if (instance_.Get() == this)
        instance_.Reset();
}

// --- The handler kinds.

void BackButtonHandlerBase::Join() {
    // AddHandler accepts duplicates, so this flag is what keeps a handler to one entry. BackOrder
    // is read here once: a priority changed later counts only after the handler has left and
    // joined again.
    if (!joined) {
        BackButtonHandler::Handler().AddHandler(*this, BackOrder());
        joined = true;
    }
}

void BackButtonHandlerBase::Leave() {
    if (joined) {
        // Existing, not Handler, so that leaving cannot create a new chain when the old one has
        // gone.
        if (BackButtonHandler* chain = BackButtonHandler::Existing())
            chain->RemoveHandler(*this);
        joined = false;
    }
}

void BackButtonHandlerBase::WhenStarted() {
    if (!WhileEnabledOnly())
        Join();
}

void BackButtonHandlerBase::WhenEnabled() {
    if (WhileEnabledOnly())
        Join();
}

// The other kinds do not leave here: they stay in the chain while disabled, and their entry is
// dropped once the handler is destroyed.
void BackButtonHandlerBase::WhenDisabled() {
    if (WhileEnabledOnly())
        Leave();
}

void RoomBackButtonHandler::HandleBackButton() {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    const Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
    if (!current)
        return;
    // Without a general manager no room counts as the start room, and the key leads to the
    // previous room instead. The pause call must precede Quit, since saving happens on that path.
    if (general && general->IsStartRoom(current)) {
        if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
            game->ApplicationPause();
        Engine::Platform::Current().Quit();
        return;
    }
    // PreviousRoom is read from the room object, which is found by name; the first match decides.
    // If none matches, the press is used up with no effect.
    for (const Ref<Core::MWRoom>& room : Core::MWRoom::rooms)
        if (room && room->RoomTag.RoomName == current->RoomName) {
            cameras->GoToRoom(room->PreviousRoom.RoomName, -0.1f, 0);
            return;
        }
}

void LoadSceneOnBackButton::WhenStarted() {
    if (!_sceneLoader)
        _sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    // The base start is what joins the chain; without this call the handler would not receive the
    // key.
    BackButtonHandlerBase::WhenStarted();
}

void LoadSceneOnBackButton::HandleBackButton() {
    // Written while playing: the scene loader waits across frames, behind its loading screen, until the commit ends.
    if (_includeSave && Core::GameServices::sharing)
        Core::GameServices::sharing->SaveWhilePlaying();
    // Checked after the save, so a save that was asked for is made even when there is no loader.
    if (!_sceneLoader)
        return;
    // The load goes on by itself; a failure is the loader's to tell.
    if (_asSingleMode)
        (void)_sceneLoader->StartSceneSingleAsync(_sceneName, false);
    else
        (void)_sceneLoader->StartSceneAdditiveAsync(_sceneName, false);
}

void UnloadSceneOnBackButton::WhenStarted() {
    if (!_sceneLoader)
        _sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    BackButtonHandlerBase::WhenStarted();
}

void UnloadSceneOnBackButton::HandleBackButton() {
    // With no loader the press is still consumed, because HandlesBack has already accepted it.
    if (_sceneLoader)
        _sceneLoader->StopScene(sceneName);
}

void DestroyOnBackButton::HandleBackButton() {
    // No Leave is needed: the chain's weak reference dies with the object and goes at the next
    // sweep.
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Menus
