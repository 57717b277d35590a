// Which storage the game uses: the core app's file service when this app is not the core app, the device can
// carry it and the service answers; otherwise local files in the app's own folder. The loading scene decides at
// start, the game scene keeps the choice up to date every frame and on each return to the foreground. The one
// connection to the core app is held here, for both scenes.
//
// Main thread only. Connecting blocks for up to 20 s.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "storage/file_interface.hpp"
#include "storage/file_interface_connection.hpp"

namespace Mirrowen::FileInterface {

// What the decision needs of the device and of the build.
struct CoreAppPlatform {
    std::string ownPackage;
    std::string corePackage;   // the core app's package, a setting of the build
    std::string storageFolder; // root of the local files
    bool lowEndDevice = false;
    bool editor = false;
    // Whether a package is installed; by default, whether it hosts a file service for this user.
    std::function<bool(const std::string&)> isInstalled;
};

class CoreAppConnection {
public:
    // Disposes the connection held, then binds to the package. Gives the service interface, or none.
    static std::shared_ptr<IFileInterface> TryToConnectToCoreApp(const std::string& packageName);
    static void DisposeConnection();
    static std::shared_ptr<FileInterfaceConnection> Connection();

    // Installs local files on the folder and logs "CORE Current interface: " with it.
    static void InstallLocal(const std::string& folder);

    // The loading scene. Start installs an interface and returns true, or returns false when the player is to
    // be shown that the core app could not be reached; the wait then ends with PopupClosed (also when it failed:
    // local files, so that the boot goes on) or with nothing when the loading scene went away first.
    static bool LoadingShouldTryConnect(const CoreAppPlatform& platform);
    static bool LoadingStart(const CoreAppPlatform& platform, bool popupFound);
    static void PopupClosed(const CoreAppPlatform& platform);
    // The app came back while the pop-up was up: true when the service answered and is installed now.
    static bool LoadingFocusRetry(const CoreAppPlatform& platform);

    // The game scene. A false ShouldTryConnect means the in-game manager removes itself. Creation must come
    // before the game manager's, so that the settings are read from the store that stays.
    static bool InGameShouldTryConnect(const CoreAppPlatform& platform);
    static void InGameCreated(const CoreAppPlatform& platform);
    // Both return true when the scene must be loaded again from the storage now in use (on resume this also
    // means: later resume callbacks must not run).
    static bool FrameStep(const CoreAppPlatform& platform);
    static bool ApplicationFocus(const CoreAppPlatform& platform);

    // The default of CoreAppPlatform::isInstalled.
    static bool HostsFileService(const std::string& packageName);
};

} // namespace Mirrowen::FileInterface
