// Holds the boot until the game has a storage interface. The loading scene's core-app connection installs one: the
// family's shared file service, or local files when that is not to be had. The wait has no limit, because that
// installer always ends with one or the other. In the editor there is no installer, so local files are used.
#include <memory>
#include <string>

#include "core/boot/boot_step_base.hpp"
#include "core/platform/fennick_utils.hpp"
#include "engine/device/device.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Core {

class LoadGamePrepareFileInterface : public BootStepBase {
public:
    std::string _iosAppGroup = "group.fennick"; // for builds of another platform; unused here

    static std::string GetSharingPathInternal() { return FennickUtils::GetAndroidDirectory(); }

    Engine::Task<> RunAsync(BootRunner&) override { return Wait(Engine::CancellationToken::WhenDestroyed(*this)); }

private:
    static Engine::Task<> Wait(Engine::CancellationToken cancel) {
        (void)cancel;
        using FileInterface::AppFileInterface;
        if (AppFileInterface::FileInterface())
            co_return;
        if (Engine::App::IsEditor()) {
            AppFileInterface::SetFileInterface(
                std::make_shared<FileInterface::SimpleFileInterface>(GetSharingPathInternal()));
            co_return;
        }
        while (!AppFileInterface::FileInterface())
            co_await Engine::NextFrame();
    }

    MW_REFLECTED(LoadGamePrepareFileInterface);
};
MW_COMPONENT(LoadGamePrepareFileInterface, BootStepBase, _iosAppGroup);

} // namespace Mirrowen::Core
