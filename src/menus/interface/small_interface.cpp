#include "menus/interface/small_interface.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace Mirrowen::Menus {

MW_ENUM(HideObjectBehaviour::HideMoment, None, HideInMain, HideInGame);
MW_COMPONENT(MWUserInterface, Core::MWBehaviour);
MW_REGISTER(MWInterfaceButton, Engine::Behaviour) {
    type.Field<&MWInterfaceButton::pressSound>("pressSound");
    type.Event<&MWInterfaceButton::pointerDown>("pointerDown");
    type.Event<&MWInterfaceButton::pointerUp>("pointerUp");
    type.Event<&MWInterfaceButton::pointerClick>("pointerClick");
}
MW_COMPONENT(HideObjectBehaviour, Engine::Behaviour, HideIn);
MW_COMPONENT(MWGoToCharacterBuilder, Core::MWBehaviour, button);
MW_REGISTER(MainUIBackButtonBehaviour, Engine::Behaviour) {
    type.Fields<&MainUIBackButtonBehaviour::charactersButton, &MainUIBackButtonBehaviour::backButton>(
        "charactersButton", "backButton");
    type.Event<&MainUIBackButtonBehaviour::OnUIBackButtonPressed>("OnUIBackButtonPressed");
}

void MWUserInterface::WhenCreated() {
    interfaces.emplace_back(this);
}

void MWUserInterface::WhenDestroyed() {
    std::erase_if(interfaces, [this](const Ref<MWUserInterface>& r) { return !r || r.Get() == this; });
}

void MWInterfaceButton::WhenPointerClick(const Engine::PointerEventData& e) {
    Core::PlayOnce(*this, pressSound, {.volume = 0.6f});
    pointerId = e.pointerId;
    pointerClick.Raise();
}

void MWInterfaceButton::WhenPointerDown(const Engine::PointerEventData& e) {
    pointerId = e.pointerId;
    pointerDown.Raise();
}

void MWInterfaceButton::WhenPointerUp(const Engine::PointerEventData& e) {
    pointerId = e.pointerId;
    pointerUp.Raise();
}

void HideObjectBehaviour::WhenStarted() {
    _refCountedHideBehaviour = Owner().Get<Core::RefCountedHideBehaviour>();
    if (!_refCountedHideBehaviour) {
        Engine::LogError("Could not get {} on {}", "RefCountedHideBehaviour", Owner().Path());
        return;
    }
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (cameras) {
        cameras->onRoomChanged.Add<&HideObjectBehaviour::OnRoomChanged>(this);
        subscribed = true;
    }
    Apply(cameras ? cameras->CurrentRoom() : nullptr);
}

void HideObjectBehaviour::OnRoomChanged(const Core::RoomInformations& room) {
    if (Enabled())
        Apply(&room);
}

void HideObjectBehaviour::Apply(const Core::RoomInformations* room) {
    if (!_refCountedHideBehaviour || HideIn == HideMoment::None)
        return;
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    const bool start = general && general->IsStartRoom(room);
    bool shown = true;
    if (HideIn == HideMoment::HideInMain) {
        shown = !general || !start;
    } else {
        Core::MWGameManager* game = Core::MWGameManager::Instance().Get();
        shown = general && start && game && game->GameStarted();
    }
    _refCountedHideBehaviour->SetActive(_handle, shown);
}

void MWGoToCharacterBuilder::WhenCreated() {
    if (!button)
        button = Owner().Get<Engine::Button>();
    if (button)
        button->OnClick.Add<&MWGoToCharacterBuilder::Clicked>(this);
}

void MWGoToCharacterBuilder::Clicked() {
    button->OnClick.Remove<&MWGoToCharacterBuilder::Clicked>(this);
    if (Core::GameServices::sharing)
        Core::GameServices::sharing->Save();
    Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader) {
        Engine::LogError("Scene not found");
        return;
    }
    // The load goes on by itself and replaces this scene.
    (void)loader->StartSceneSingleAsync(SceneName, false);
}

void MainUIBackButtonBehaviour::WhenStarted() {
    if (backButton)
        backButton->OnClick.Add<&MainUIBackButtonBehaviour::Clicked>(this);
}

void MainUIBackButtonBehaviour::Clicked() {
    if (charactersButton)
        charactersButton->SetActive(false);
    OnUIBackButtonPressed.Raise();
}

} // namespace Mirrowen::Menus
