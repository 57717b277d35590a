// In the loading scene: installs the storage the game will use before the boot goes on. When the core app is
// there but its service does not answer, the player is shown why (the battery-optimisation pop-up) and the game
// goes on with local files once it is closed, or with the service when it answers on a return to the app.
#include "core/values/scriptable_value.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "saving/core_app/core_app_platform.hpp"
#include "saving/sharing/mw_sharing.hpp"

namespace Mirrowen::Saving {

using FileInterface::CoreAppConnection;

class CoreAppLoadingManager : public Engine::Behaviour {
public:
    Engine::Ref<Core::ScriptableStringValue> coreAppIdentifier;
    Engine::Ref<Core::ScriptableStringValue> versionPrefix;
    Engine::Ref<Engine::SceneObject> batteryOptimizationPopUp;

private:
    FileInterface::CoreAppPlatform Platform() const {
        return CurrentCoreAppPlatform(coreAppIdentifier ? coreAppIdentifier->Value() : std::string());
    }

    void WhenStarted() override {
        _started = true;
        // Before any storage is installed, so that the share folder is named with it from the start.
        if (versionPrefix)
            Core::MWSharing::SharingVersionPrefix = versionPrefix->Value();
        if (!CoreAppConnection::LoadingStart(Platform(), static_cast<bool>(batteryOptimizationPopUp)))
            _wait.Restart(this, WaitBatteryOptimization());
    }

    void WhenFocused(bool focused) override {
        if (_started && focused && CoreAppConnection::LoadingFocusRetry(Platform()))
            Engine::Destroy(*this);
    }

    void WhenDestroyed() override {
        if (_waiting && batteryOptimizationPopUp)
            batteryOptimizationPopUp->SetActive(false);
    }

    Engine::Routine WaitBatteryOptimization() {
        _waiting = true;
        bool failed = false;
        try {
            batteryOptimizationPopUp->SetActive(true);
        } catch (const std::exception& error) {
            Engine::LogError("CORE {}", error.what());
            failed = true;
        }
        while (!failed && batteryOptimizationPopUp && batteryOptimizationPopUp->ActiveSelf())
            co_await Engine::NextFrame();
        _waiting = false;
        // A failed wait still installs local files: the boot waits for an interface and would wait for ever.
        if (failed)
            CoreAppConnection::InstallLocal(Platform().storageFolder);
        else
            CoreAppConnection::PopupClosed(Platform());
    }

    bool _started = false;
    bool _waiting = false;
    Engine::RoutineSlot _wait;
};
MW_COMPONENT(CoreAppLoadingManager, Engine::Behaviour, coreAppIdentifier, versionPrefix, batteryOptimizationPopUp);

} // namespace Mirrowen::Saving
