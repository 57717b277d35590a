/*
 * Decides what a tap on the map button does, in a fixed order: leave it to car buttons, else open
 * the core app, else show the connection message or the download pop-up. The handler is attached
 * only while the component is enabled.
 */
#include "features/travel/map_button_to_core_app.hpp"

#include "core/objects/sharing_hooks.hpp"
#include "core/platform/fennick_utils.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "features/travel/car_buttons.hpp"
#include "menus/interface/small_interface.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(ShowParentalNoGPS, MWBehaviour, mapButton, coreAppIdentifier, otherStoreAddress);

void ShowParentalNoGPS::WhenEnabled() {
    if (mapButton)
        mapButton->pointerClick.Add<&ShowParentalNoGPS::ShowPopup>(this);
}

// Undoes WhenEnabled, so that switching the component off and on again does not leave the handler
// attached twice and answer one tap two times.
void ShowParentalNoGPS::WhenDisabled() {
    if (mapButton)
        mapButton->pointerClick.Remove<&ShowParentalNoGPS::ShowPopup>(this);
}

void ShowParentalNoGPS::ShowPopup() {
    // The location's own cars answer the button.
    if (mapButton && mapButton->Owner().GetInChildren<GPSCarButton>(true))
        return;
    const std::string package = coreAppIdentifier ? coreAppIdentifier->Value() : std::string();
    // The editor takes this branch whatever the package, even an empty one; LaunchOrlanGame then
    // only logs. On a device an empty package counts as not installed and leads on to the
    // download.
    if (Engine::App::IsEditor() || (!package.empty() && Core::FennickUtils::IsApplicationInstalled(package))) {
        Engine::LogInfo("### GPS LAYOUT: Orlan Game is installed.");
        LaunchOrlanGame(package);
        return;
    }
    Menus::UICanvasMainScene* canvas = Menus::UICanvasMainScene::Instance.Get();
    if (!canvas)
        return;
    if (Engine::Device::Network() == Engine::NetworkKind::None)
        canvas->ConnectionError();
    else if (canvas->downloadPopUp)
        canvas->downloadPopUp->Show();
}

void ShowParentalNoGPS::LaunchOrlanGame(const std::string& package) {
    // With sharing switched off the tap ends here: nothing is launched and no download is offered,
    // since ShowPopup returns after this call.
    if (!Core::MWSharingHooks::sharingEnabled)
        return;
    Engine::LogInfo("### GPS LAYOUT: Launching Orlan Game");
    if (Engine::App::IsEditor()) {
        Engine::LogInfo("### GPS LAYOUT: Could not launch Orlan Game because we're in editor");
        return;
    }
    Core::FennickUtils::OpenApplication(package);
}

} // namespace Mirrowen::Features
