/*
 * Turns a click on the back button into OnUIBackButtonPressed for whoever listens, after switching
 * charactersButton off. The click is subscribed at the start, and without a backButton nothing is
 * subscribed.
 */
#include "menus/interface/main_back_button.hpp"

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

MW_REGISTER(MainUIBackButtonBehaviour, Engine::Behaviour) {
    MW_FIELDS(MainUIBackButtonBehaviour, charactersButton, backButton);
    type.Event<&MainUIBackButtonBehaviour::OnUIBackButtonPressed>("OnUIBackButtonPressed");
}

void MainUIBackButtonBehaviour::WhenStarted() {
    if (backButton)
        backButton->OnClick.Add<&MainUIBackButtonBehaviour::Clicked>(this);
}

void MainUIBackButtonBehaviour::Clicked() {
    // Done before the event is raised, so listeners already find the object switched off.
    if (charactersButton)
        charactersButton->SetActive(false);
    OnUIBackButtonPressed.Raise();
}

} // namespace Mirrowen::Menus
