#include "menus/interface/character_builder_button.hpp"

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

MW_COMPONENT(MWGoToCharacterBuilder, Core::MWBehaviour, button);

void MWGoToCharacterBuilder::WhenCreated() {
    if (!button)
        button = Owner().Get<Engine::Button>();
    if (button)
        button->OnClick.Add<&MWGoToCharacterBuilder::Clicked>(this);
}

void MWGoToCharacterBuilder::Clicked() {
    button->OnClick.Remove<&MWGoToCharacterBuilder::Clicked>(this);
    // Written while playing: the scene loader waits across frames until the commit ends.
    if (Core::GameServices::sharing)
        Core::GameServices::sharing->SaveWhilePlaying();
    Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader) {
        Engine::LogError("Scene not found");
        return;
    }
    // The load goes on by itself and replaces this scene.
    (void)loader->StartSceneSingleAsync(SceneName, false);
}

} // namespace Mirrowen::Menus
