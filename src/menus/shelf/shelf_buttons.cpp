#include "menus/shelf/shelf_buttons.hpp"

#include "engine/ui/image.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(ShelfToggleButton, Engine::Behaviour, picture);
MW_COMPONENT(MWDeleteCharacterButton, Engine::Behaviour, picture);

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
        shelf->SwapGroups(BottomMenu::deleteGroup);
    }
}

} // namespace Mirrowen::Menus
