#include "features/travel/town_drive.hpp"

#include <filesystem>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/files.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSTownDrive, MWBehaviour, sceneName, button);

void GPSTownDrive::WhenStarted() {
    std::error_code ec;
    const std::filesystem::path file = Engine::Folders::ShippedAssets() / (sceneName + ".yaml");
    if (sceneName.empty() || !std::filesystem::is_regular_file(file, ec)) {
        Owner().SetActive(false);
        return;
    }
    if (button)
        button->OnPointerDown.Add<&GPSTownDrive::Open>(this);
}

void GPSTownDrive::Open() {
    const Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader || open_ || Engine::World::Current().FindScene(sceneName))
        return;
    // One drive at a time: the spot opens again once the drive's scene has gone.
    open_ = true;
    loader->OnSceneUnloaded.Add<&GPSTownDrive::Closed>(this);
    // The load goes on by itself; a failure is the loader's to tell.
    (void)loader->StartSceneAdditiveAsync(sceneName, false);
}

void GPSTownDrive::Closed(const std::string& scene) {
    if (scene == sceneName)
        open_ = false;
}

} // namespace Mirrowen::Features
