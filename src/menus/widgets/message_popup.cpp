/*
 * Connects each pop-up's OK button at start, one to the pop-up's own Hide and the other to the
 * platform's Quit; a pop-up without a button set connects nothing.
 */
#include "menus/widgets/message_popup.hpp"

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(UIPopUpMessage, UIPopup, btnOk);

MW_COMPONENT(UIPopUpMessageQuit, UIPopup, btnOk);

void UIPopUpMessage::WhenStarted() {
    if (btnOk)
        btnOk->OnClick.Add<&UIPopUpMessage::Close>(this);
}

void UIPopUpMessageQuit::WhenStarted() {
    if (btnOk)
        btnOk->OnClick.Add<&UIPopUpMessageQuit::Quit>(this);
}

void UIPopUpMessageQuit::Quit() {
    Engine::Platform::Current().Quit();
}

} // namespace Mirrowen::Menus
