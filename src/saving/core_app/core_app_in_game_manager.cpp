// In the game scene: keeps the storage in step with the core app's service, every frame and on each return to the
// app, and loads the scene again when the storage under it changed. It must be created before the game manager, so
// that a change of storage at creation comes before the settings are read and sharing is set up.
#include <atomic>
#include <memory>
#include <optional>

#include "core/runtime/application_events.hpp"
#include "core/runtime/game_services.hpp"
#include "core/values/scriptable_value.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "saving/core_app/core_app_platform.hpp"
#include "storage/app_file_interface.hpp"

namespace Mirrowen::Saving {

using FileInterface::CoreAppConnection;

class CoreAppInGameManager : public Engine::Behaviour {
public:
    Engine::Ref<Core::ScriptableStringValue> coreAppIdentifier;
    Engine::Ref<Core::ScriptableStringValue> versionPrefix; // kept with the scene; the loading scene applies it

private:
    FileInterface::CoreAppPlatform Platform() const {
        return CurrentCoreAppPlatform(coreAppIdentifier ? coreAppIdentifier->Value() : std::string());
    }

    void WhenCreated() override {
        const auto platform = Platform();
        if (!CoreAppConnection::InGameShouldTryConnect(platform)) {
            Engine::LogInfo("CORE Destroying CoreAppInGameManager");
            Engine::Destroy(*this);
            return;
        }
        Core::ApplicationEvents::Instance().Unpause.Add<&CoreAppInGameManager::ApplicationFocus>(98, this);
        _subscribed = true;
        // The record of the platform asks the file system for the storage folder: it is built again only when the
        // file service changes, not every frame. The change may be announced on another thread.
        _platformStale = std::make_shared<std::atomic<bool>>(true);
        _fileServiceChanged = FileInterface::AppFileInterface::AddFileInterfaceChanged(
            [stale = _platformStale](const std::shared_ptr<FileInterface::IFileInterface>&) { stale->store(true); });
        CoreAppConnection::InGameCreated(platform);
    }

    // The file service's listener is a plain callback, not an event: it is handed back here.
    void WhenDestroyed() override {
        if (_subscribed)
            FileInterface::AppFileInterface::RemoveFileInterfaceChanged(_fileServiceChanged);
    }

    const FileInterface::CoreAppPlatform& FramePlatform() {
        if (!_platform || !_platformStale || _platformStale->exchange(false))
            _platform = Platform();
        return *_platform;
    }

    void EachFrame() override {
        if (CoreAppConnection::FrameStep(FramePlatform()))
            Reload();
    }

    void ApplicationFocus(bool& stopNextCallbacks) {
        if (CoreAppConnection::ApplicationFocus(Platform())) {
            Reload();
            stopNextCallbacks = true;
        }
    }

    void Reload() {
        if (Core::GameServices::reloadScene && GetScene())
            Core::GameServices::reloadScene(GetScene()->Name());
    }

    bool _subscribed = false;
    std::optional<FileInterface::CoreAppPlatform> _platform;
    std::shared_ptr<std::atomic<bool>> _platformStale;
    FileInterface::AppFileInterface::Subscription _fileServiceChanged = 0;
};
MW_COMPONENT(CoreAppInGameManager, Engine::Behaviour, coreAppIdentifier, versionPrefix);

} // namespace Mirrowen::Saving
