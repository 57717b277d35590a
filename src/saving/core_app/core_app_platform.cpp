#include "saving/core_app/core_app_platform.hpp"

#include "core/platform/fennick_utils.hpp"
#include "engine/device/device.hpp"

namespace Mirrowen::Saving {

FileInterface::CoreAppPlatform CurrentCoreAppPlatform(const std::string& corePackage) {
    return {.ownPackage = Engine::App::Identifier(),
            .corePackage = corePackage,
            .storageFolder = Core::FennickUtils::GetAndroidDirectory(),
            .lowEndDevice = Core::FennickUtils::IsLowEndDevice(),
            .editor = Engine::App::IsEditor(),
            // An app of the family counts as installed when the platform knows it or its file service is up.
            .isInstalled = [](const std::string& package) {
                return Core::FennickUtils::IsApplicationInstalled(package) ||
                       FileInterface::CoreAppConnection::HostsFileService(package);
            }};
}

} // namespace Mirrowen::Saving
