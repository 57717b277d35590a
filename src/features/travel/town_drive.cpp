#include "features/travel/town_drive.hpp"

#include <filesystem>
#include <utility>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/files.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSTownDrive, MWBehaviour, sceneName, button, _hideUI);

void GPSTownDrive::WhenStarted() {
    std::error_code ec;
    const std::filesystem::path file = Engine::Folders::ShippedAssets() / (sceneName + ".yaml");
    if (sceneName.empty() || !std::filesystem::is_regular_file(file, ec)) {
        Owner().SetActive(false);
        return;
    }
    if (button) {
        button->OnPointerDown.Add<&GPSTownDrive::Pressed>(this);
        button->OnPointerUp.Add<&GPSTownDrive::Released>(this);
    }
}

void GPSTownDrive::Pressed(Ref<MWBehaviour>, Vec2 position) {
    pressedAt_ = position;
    pressed_ = true;
}

void GPSTownDrive::Released(Ref<MWBehaviour>, Vec2 position) {
    // Further than this (world units) the finger was panning the map.
    constexpr float tapReach = 0.25f;
    if (std::exchange(pressed_, false) && (position - pressedAt_).Magnitude() < tapReach)
        Open();
}

void GPSTownDrive::Open() {
    const Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader || open_ || Engine::World::Current().FindScene(sceneName))
        return;
    // One drive at a time: the spot opens again once the drive's scene has gone.
    open_ = true;
    if (_hideUI)
        hidden_ = _hideUI->GetHandle();
    loader->OnSceneUnloaded.Add<&GPSTownDrive::Closed>(this);
    // The load goes on by itself; a failure is the loader's to tell.
    (void)loader->StartSceneAdditiveAsync(sceneName, false);
}

void GPSTownDrive::Closed(const std::string& scene) {
    if (scene != sceneName)
        return;
    open_ = false;
    hidden_.Dispose();
}

void GPSTownDrive::WhenDestroyed() {
    hidden_.Dispose(); // the interface comes back with the spot gone, whatever became of the drive
}

} // namespace Mirrowen::Features
