/*
 * Chooses between the core app's file service and local files, and installs the choice in
 * AppFileInterface. One connection is held at a time, and an attempt to connect gives up the
 * former one before it binds. The loading calls make the first choice; FrameStep and
 * ApplicationFocus then check the held connection against the installed interface, reconnect or
 * fall back to local files, and tell the caller whether to reload.
 */
#include "storage/core_app_connection.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::FileInterface {

namespace {

std::shared_ptr<FileInterfaceConnection>& Held() {
    static std::shared_ptr<FileInterfaceConnection> connection;
    return connection;
}

bool Installed(const CoreAppPlatform& platform) {
    return platform.isInstalled ? platform.isInstalled(platform.corePackage)
                                : CoreAppConnection::HostsFileService(platform.corePackage);
}

// Goes by the type of the installed interface, so a service whose connection was lost still counts
// as in use until something else is installed. With no interface the cast gives null and the
// answer is false.
bool ServiceInUse() {
    return dynamic_cast<CoreAppFileInterface*>(AppFileInterface::FileInterface().get()) != nullptr;
}

} // namespace

bool CoreAppConnection::HostsFileService(const std::string& packageName) {
    const auto hosts = FileInterfaceConnection::GetOthersNames();
    return std::find(hosts.begin(), hosts.end(), packageName) != hosts.end();
}

std::shared_ptr<IFileInterface> CoreAppConnection::TryToConnectToCoreApp(const std::string& packageName) {
    // Runs before the outcome is known: after a failed attempt nothing is held, while
    // AppFileInterface still has whatever was installed before. The caller has to replace that.
    DisposeConnection();
    spdlog::info("CORE The Application is trying to establish a connection to Orlan...");
    auto connection = FileInterfaceConnection::TryCreate(packageName);
    if (!connection)
        return nullptr;
    auto files = connection->FileInterface();
    if (!files) {
        connection->Dispose(); // lost again while this call looked
        return nullptr;
    }
    spdlog::info("CORE Connection established -> The application is now connected to {} file interface {}", packageName,
                 files->ToString());
    Held() = std::move(connection);
    return files;
}

void CoreAppConnection::DisposeConnection() {
    // The move empties the slot before Dispose runs, so Held never refers to a connection that is
    // being disposed.
    if (auto connection = std::move(Held()))
        connection->Dispose();
}

std::shared_ptr<FileInterfaceConnection> CoreAppConnection::Connection() {
    return Held();
}

void CoreAppConnection::InstallLocal(const std::string& folder) {
    // Each call makes a new object, so SetFileInterface sees a different pointer and tells its
    // handlers even when the folder is the same.
    AppFileInterface::SetFileInterface(std::make_shared<SimpleFileInterface>(folder));
    spdlog::info("CORE Current interface: {}", AppFileInterface::FileInterface()->ToString());
}

bool CoreAppConnection::LoadingShouldTryConnect(const CoreAppPlatform& platform) {
    if (platform.ownPackage == platform.corePackage || platform.lowEndDevice || platform.editor)
        return false;
    return Installed(platform);
}

bool CoreAppConnection::LoadingStart(const CoreAppPlatform& platform, bool popupFound) {
    if (!LoadingShouldTryConnect(platform)) {
        spdlog::info("CORE We are in ORLAN Game");
        InstallLocal(platform.storageFolder);
        return true;
    }
    spdlog::info("CORE Trying to connect to Orlan...");
    if (auto files = TryToConnectToCoreApp(platform.corePackage)) {
        AppFileInterface::SetFileInterface(files);
        return true;
    }
    spdlog::info("CORE Could not connect to Orlan -> Showing Battery Optimization Popup");
    // Without a pop-up there is nothing to close and so no PopupClosed to wait for; local files
    // are installed at once to let loading go on.
    if (!popupFound) {
        spdlog::error("CORE Could not find Battery Optimization Popup");
        InstallLocal(platform.storageFolder);
        return true;
    }
    return false;
}

void CoreAppConnection::PopupClosed(const CoreAppPlatform& platform) {
    spdlog::info("CORE Battery Optimization Popup Closed");
    InstallLocal(platform.storageFolder);
}

bool CoreAppConnection::LoadingFocusRetry(const CoreAppPlatform& platform) {
    // An interface already installed means the choice was made, for instance by PopupClosed, and a
    // late return to the app must not change it.
    if (AppFileInterface::FileInterface())
        return false;
    auto files = TryToConnectToCoreApp(platform.corePackage);
    if (!files)
        return false;
    AppFileInterface::SetFileInterface(files);
    return true;
}

bool CoreAppConnection::InGameShouldTryConnect(const CoreAppPlatform& platform) {
    return platform.ownPackage != platform.corePackage && !platform.lowEndDevice && !platform.editor;
}

void CoreAppConnection::InGameCreated(const CoreAppPlatform& platform) {
    const auto connection = Held();
    // Covers a service lost between loading and the game scene. With no connection held, the
    // installed interface is left as it is.
    if (connection && connection->State() != FileInterfaceConnection::ConnectionState::Connected) {
        DisposeConnection();
        InstallLocal(platform.storageFolder);
    }
}

bool CoreAppConnection::FrameStep(const CoreAppPlatform& platform) {
    const auto connection = Held();
    // Also the resting state after a fallback: the failed attempt below leaves nothing held, so
    // local files are installed once and later frames stop here.
    if (!connection)
        return false;
    if (connection->State() == FileInterfaceConnection::ConnectionState::Connected) {
        auto files = connection->FileInterface();
        if (files && files != AppFileInterface::FileInterface())
            AppFileInterface::SetFileInterface(files);
        // Lose changes the state before it takes the interface away, so a state read as Connected
        // can be followed by a null interface. That case goes on to reconnect like any other loss.
        if (files)
            return false;
    }
    if (auto files = TryToConnectToCoreApp(platform.corePackage)) {
        AppFileInterface::SetFileInterface(files);
        return false;
    }
    InstallLocal(platform.storageFolder);
    return true;
}

bool CoreAppConnection::ApplicationFocus(const CoreAppPlatform& platform) {
    // The result says whether the store changed. Service kept or reconnected gives false, service
    // lost and replaced by local files gives true, local files replaced by the service gives true,
    // and local files kept gives false.
    if (ServiceInUse()) {
        const auto connection = Held();
        if (connection && connection->State() == FileInterfaceConnection::ConnectionState::Connected) {
            if (auto files = connection->FileInterface()) {
                AppFileInterface::SetFileInterface(files);
                return false;
            }
        }
        if (auto files = TryToConnectToCoreApp(platform.corePackage)) {
            AppFileInterface::SetFileInterface(files);
            return false;
        }
        DisposeConnection();
        InstallLocal(platform.storageFolder);
        return true;
    }
    if (Installed(platform)) {
        if (auto files = TryToConnectToCoreApp(platform.corePackage)) {
            AppFileInterface::SetFileInterface(files);
            return true;
        }
    }
    return false;
}

} // namespace Mirrowen::FileInterface
