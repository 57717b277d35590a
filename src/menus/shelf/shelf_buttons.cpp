/*
 * Turns taps into calls on the one BottomMenu. Each handler looks at the shelf's state first, then
 * closes it, swaps its group, or picks a group and opens it. The group has to be set before
 * ShowMenu, which opens on whichever group is current.
 */
#include "menus/shelf/shelf_buttons.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/sound/sounds.hpp"
#include "engine/ui/image.hpp"
#include "extensions/characters/doll.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(ShelfToggleButton, Engine::Behaviour, picture);
MW_COMPONENT(MWDeleteCharacterButton, Engine::Behaviour, picture);
MW_COMPONENT(MWSelectCharacterButton, Engine::Behaviour, picture, characterType, characterGender);

void ShelfButtonBase::WhenCreated() {
    if (picture)
        if (Engine::Ref<Engine::Image> image = Owner().Get<Engine::Image>())
            image->sprite = Engine::Ref<Engine::Object>(picture.Get());
}

void ShelfToggleButton::WhenPointerClick(const Engine::PointerEventData&) {
    BottomMenu* shelf = BottomMenu::Instance().Get();
    if (!shelf)
        return;
    if (shelf->IsVisible()) {
        shelf->HideMenu(false);
        return;
    }
    const auto& groups = shelf->GetMenuData();
    const bool special = shelf->CurrentMenuGroup() == BottomMenu::deleteGroup;
    auto shown = groups.find(shelf->CurrentMenuGroup());
    // A current group with entries is kept. Otherwise the first filled ordinary group in the map's
    // name order is taken: with "A" empty and "B" holding two, "B" is shown. If none is filled,
    // the group stays as it is.
    if (special || shown == groups.end() || shown->second.empty())
        for (const auto& [name, list] : groups)
            if (name != BottomMenu::hiddenGroup && name != BottomMenu::deleteGroup && !list.empty()) {
                shelf->SetActiveMenuGroup(name);
                break;
            }
    shelf->ShowMenu();
}

void MWDeleteCharacterButton::WhenPointerClick(const Engine::PointerEventData&) {
    BottomMenu* shelf = BottomMenu::Instance().Get();
    if (!shelf)
        return;
    if (!shelf->IsVisible()) {
        shelf->SetActiveMenuGroup(BottomMenu::deleteGroup);
        shelf->ShowMenu();
    } else if (shelf->CurrentMenuGroup() != BottomMenu::deleteGroup) {
        // An open shelf has to close before its row changes, so this goes through SwapGroups. A
        // tap while the delete group is already showing does nothing.
        shelf->SwapGroups(BottomMenu::deleteGroup);
    }
}

// --- The button of one kind of figure.

std::string MWSelectCharacterButton::Group() const {
    return Extensions::MWECharacterController::GetGroupString(characterType, characterGender);
}

bool MWSelectCharacterButton::Exists() const {
    BottomMenu* shelf = BottomMenu::Instance().Get();
    // The key alone counts, so a group whose figures have all been taken out still has its button.
    return shelf && shelf->GetMenuData().contains(Group());
}

void MWSelectCharacterButton::WhenCreated() {
    // The base puts the picture on the image; this override would lose it without the call.
    ShelfButtonBase::WhenCreated();
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWSelectCharacterButton::OnRoomChanged>(this);
}

// The start room has none: a press there is ignored, so a button would be one that does nothing.
void MWSelectCharacterButton::OnRoomChanged(const Core::RoomInformations& room) {
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    // The button switches its own object, so it relies on the next room change to bring it back.
    Owner().SetActive(Exists() && !(general && general->IsStartRoom(&room)));
}

void MWSelectCharacterButton::WhenPointerClick(const Engine::PointerEventData&) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    // Leaves before the message and the sound, so an ignored press neither clicks nor restarts the
    // wait.
    if (cameras && general && general->IsStartRoom(cameras->CurrentRoom()))
        return;
    // The row of buttons around it starts its wait for closing again.
    Owner().SendMessage("ChildPressed", true);
    Core::PlayGiftSound("ButtonClick");
    BottomMenu* shelf = BottomMenu::Instance().Get();
    if (!shelf)
        return;
    const std::string g = Group();
    if (shelf->IsVisible()) {
        // A second tap on the shown kind closes the shelf; another kind swaps to its group.
        if (shelf->CurrentMenuGroup() == g)
            shelf->HideMenu(false);
        else
            shelf->SwapGroups(g);
        return;
    }
    shelf->SetActiveMenuGroup(g);
    shelf->ShowMenu();
}

} // namespace Mirrowen::Menus
