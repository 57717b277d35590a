/*
 * Answers the game's questions about its machine from one process-wide settings record: a value
 * set there wins, and otherwise the system is asked or a fixed default given. The platform object
 * lives in the same record, made on first request and replaced through Set. Its desktop form logs
 * app launches and addresses instead of carrying them out, and a quit pauses the world and raises
 * a flag for others to read.
 */
#include "engine/device/device.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

namespace {
// The level the game's device checks were written against.
constexpr int DesktopSystemLevel = 34;

// An empty optional means "not set", so zero, false and None stay usable as set values: a memory
// of 0 is reported as 0 MB, not looked up.
struct DeviceSettings {
    std::mutex mutex;
    std::optional<int> memory, level;
    std::optional<std::int64_t> free;
    std::optional<NetworkKind> network;
    std::optional<std::string> model;
    std::string id = "com.mirrowen.game";
    std::optional<bool> debug;
    bool editor = false;
    std::optional<PlatformKind> platform;
    // Owned here; null until Current() is asked, and again after Set(nullptr).
    std::unique_ptr<Platform> current;
};
DeviceSettings& Settings() {
    static DeviceSettings s;
    return s;
}
} // namespace

namespace Device {
int MemoryMB() {
    if (auto v = Settings().memory)
        return *v;
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying so the byte count fits: 4,194,304 pages of 4096 bytes are
    // 17,179,869,184 bytes, which gives 16384.
    return static_cast<int>(static_cast<std::int64_t>(pages) * size / (1024 * 1024));
}
int SystemLevel() {
    return Settings().level.value_or(DesktopSystemLevel);
}
std::int64_t FreeSpaceMB() {
    if (auto v = Settings().free)
        return *v;
    struct statvfs s {};
    // Persistent() tries to create the folder first, so a first run has a path to measure. A
    // failed query counts as no space.
    if (statvfs(Folders::Persistent().c_str(), &s) != 0)
        return 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 2,621,440 blocks of
    // 4096 bytes give 10240.
    return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize) / (1024 * 1024);
}
NetworkKind Network() {
    if (auto v = Settings().network)
        return *v;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return NetworkKind::None;
    bool up = false;
    // Loopback is skipped because it is up even on a machine with no network. An interface may be
    // listed without an address, hence the null test.
    for (ifaddrs* a = list; a; a = a->ifa_next)
        if (a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK))
            up = true;
    freeifaddrs(list);
    return up ? NetworkKind::LocalArea : NetworkKind::None;
}
std::string Model() {
    // The lock lasts for the whole if statement, so the string is copied out before SetModel can
    // replace it.
    if (std::lock_guard lock(Settings().mutex); Settings().model)
        return *Settings().model;
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r'))
        name.pop_back();
    return name.empty() ? "desktop" : name;
}
void SetModel(std::optional<std::string> model) {
    std::lock_guard lock(Settings().mutex);
    Settings().model = std::move(model);
}
void SetMemoryMB(std::optional<int> mb) {
    Settings().memory = mb;
}
void SetSystemLevel(std::optional<int> level) {
    Settings().level = level;
}
void SetFreeSpaceMB(std::optional<std::int64_t> mb) {
    Settings().free = mb;
}
void SetNetwork(std::optional<NetworkKind> kind) {
    Settings().network = kind;
}
} // namespace Device

namespace App {
const std::string& Identifier() {
    return Settings().id;
}
bool IsDebugBuild() {
#ifdef NDEBUG
    return Settings().debug.value_or(false);
#else
    return Settings().debug.value_or(true);
#endif
}
bool IsEditor() {
    return Settings().editor;
}
PlatformKind Platform() {
    return Settings().platform.value_or(PlatformKind::Desktop);
}
void SetIdentifier(std::string id) {
    Settings().id = std::move(id);
}
void SetDebugBuild(std::optional<bool> debug) {
    Settings().debug = debug;
}
void SetEditor(bool editor) {
    Settings().editor = editor;
}
void SetPlatform(std::optional<PlatformKind> kind) {
    Settings().platform = kind;
}
} // namespace App

Platform& Platform::Current() {
    DeviceSettings& s = Settings();
    // Made lazily, so the first call after Set(nullptr) gives a fresh desktop with no quit asked
    // and no installed apps.
    if (!s.current)
        s.current = std::make_unique<DesktopPlatform>();
    return *s.current;
}

// Destroys the platform held before, so references taken from Current() must not be kept across
// this call.
void Platform::Set(std::unique_ptr<Platform> platform) {
    Settings().current = std::move(platform);
}

void DesktopPlatform::Quit() {
    // A repeated quit stops here and does not pause the world a second time.
    if (quit_)
        return;
    // The game saves on pause only, so a quit pauses first.
    if (World::Exists())
        World::Current().SetPaused(true);
    quit_ = true;
}

void DesktopPlatform::RequestPermission(std::string_view, std::function<void(bool)> done) {
    // The answer comes before this call returns, so the caller's state must be ready for it
    // beforehand.
    if (done)
        done(true);
}

bool DesktopPlatform::IsAppInstalled(std::string_view id) const {
    return std::find(apps_.begin(), apps_.end(), id) != apps_.end();
}

bool DesktopPlatform::LaunchApp(std::string_view id) {
    if (!IsAppInstalled(id))
        return false;
    LogInfo("launch app {}", id);
    return true;
}

void DesktopPlatform::OpenAddress(std::string_view address) {
    // Logged, never handed to a shell: the text may come from outside.
    LogInfo("open address {}", address);
    opened_.emplace_back(address);
}

void DesktopPlatform::OpenStorePage(std::string_view appId) {
    // Goes through OpenAddress, so store pages also appear in Opened().
    OpenAddress(fmt::format("market://details?id={}", appId));
}

void DesktopPlatform::OpenSettings() {
    LogInfo("open the app's settings");
}

} // namespace Mirrowen::Engine
