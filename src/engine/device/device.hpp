// What the game asks of the device: its size, identity and build, and the platform's services. Every answer is the
// desktop's truth unless a test sets it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirrowen::Engine {

enum class PlatformKind : std::uint8_t { Desktop, Android, IPhone };
enum class NetworkKind : std::uint8_t { None, Carrier, LocalArea };

namespace Device {
// Memory in MB, from the system.
int MemoryMB();
// The platform's system level. The desktop has none of its own and reports the level the game was made against.
int SystemLevel();
// Free space in whole MB where the persistent folder lies.
std::int64_t FreeSpaceMB();
NetworkKind Network();
// The device's maker and model as the system names them; on the desktop the machine's product name, else "desktop".
std::string Model();

// Test settings; nullopt gives the truth back.
void SetMemoryMB(std::optional<int> mb);
void SetSystemLevel(std::optional<int> level);
void SetFreeSpaceMB(std::optional<std::int64_t> mb);
void SetNetwork(std::optional<NetworkKind> kind);
void SetModel(std::optional<std::string> model);
} // namespace Device

namespace App {
const std::string& Identifier(); // "com.mirrowen.game" unless set
bool IsDebugBuild();
bool IsEditor();
PlatformKind Platform();
void SetIdentifier(std::string id);
void SetDebugBuild(std::optional<bool> debug);
void SetEditor(bool editor);
void SetPlatform(std::optional<PlatformKind> kind);
} // namespace App

// The platform's services. The desktop form answers truthfully: it has no other apps unless configured, grants
// every permission (there is nothing to ask), and opening an address only logs it.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void SetKeepScreenAwake(bool awake) = 0;
    virtual bool KeepScreenAwake() const = 0;
    // Asks the app to end after this frame; the game hears a pause first.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission, std::function<void(bool granted)> done) = 0;
    virtual std::vector<std::string> InstalledApps() const = 0;
    virtual bool IsAppInstalled(std::string_view id) const = 0;
    // False when there is no such app.
    virtual bool LaunchApp(std::string_view id) = 0;
    virtual void OpenAddress(std::string_view address) = 0;
    virtual void OpenStorePage(std::string_view appId) = 0;
    virtual void OpenSettings() = 0;

    static Platform& Current();
    // Replaces the platform, for tests and other builds; null restores the desktop.
    static void Set(std::unique_ptr<Platform> platform);
};

class DesktopPlatform : public Platform {
public:
    void SetKeepScreenAwake(bool awake) override { awake_ = awake; }
    bool KeepScreenAwake() const override { return awake_; }
    void Quit() override;
    bool QuitRequested() const override { return quit_; }
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view permission, std::function<void(bool)> done) override;
    std::vector<std::string> InstalledApps() const override { return apps_; }
    bool IsAppInstalled(std::string_view id) const override;
    bool LaunchApp(std::string_view id) override;
    void OpenAddress(std::string_view address) override;
    void OpenStorePage(std::string_view appId) override;
    void OpenSettings() override;

    // Apps that the desktop pretends are installed; launching one is logged.
    void SetInstalledApps(std::vector<std::string> apps) { apps_ = std::move(apps); }
    // Addresses opened so far, newest last.
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> apps_, opened_;
    bool awake_ = false, quit_ = false;
};

} // namespace Mirrowen::Engine
