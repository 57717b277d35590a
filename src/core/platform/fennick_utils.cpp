#include "core/platform/fennick_utils.hpp"

#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Core {

namespace AndroidVersion {
int SDK_INT() {
    return Engine::Device::SystemLevel();
}
std::string SDK() {
    const int level = SDK_INT();
    return level < 0 ? std::string() : std::to_string(level);
}
} // namespace AndroidVersion

namespace FennickUtils {

bool IsLowEndDevice() {
    const int memory = Engine::Device::MemoryMB();
    const int level = AndroidVersion::SDK_INT();
    if (memory > 1549 && level >= AndroidVersion::VersionCodes::Marshmallow)
        return false;
    Engine::LogInfo("##### This is a low end device!!! -> It has {} RAM -> It is running on android OS: {}", memory,
                    level);
    return true;
}

bool IsApplicationInstalled(std::string_view identifier) {
    try {
        return Engine::Platform::Current().IsAppInstalled(identifier);
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
        return false;
    }
}

void OpenApplication(std::string_view identifier) {
    try {
        if (!Engine::Platform::Current().LaunchApp(identifier))
            Engine::LogError("No launch activity for {}", identifier);
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
    }
}

namespace {

namespace fs = std::filesystem;

// Before each app had a folder of its own, the house, then the family's one location, kept its local files straight
// in the files folder. The first time the house's own folder is made they move into it, so that an update finds
// every room where the child left it. Other apps' folders (named by their package ids) stay where they are.
constexpr std::string_view FirstLocation = "org.mirrowen.house";

void TakeInTheSharedFolder(const fs::path& files, const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(files, ec) || fs::exists(folder, ec))
        return;
    std::vector<fs::path> old;
    for (const fs::directory_entry& entry : fs::directory_iterator(files, ec))
        if (!(entry.is_directory(ec) && entry.path().filename().string().find('.') != std::string::npos))
            old.push_back(entry.path());
    if (old.empty())
        return;
    fs::create_directories(folder, ec);
    for (const fs::path& from : old) {
        fs::rename(from, folder / from.filename(), ec);
        if (ec)
            Engine::LogError("The house's saved {} could not move into its own folder: {}", from.filename().string(),
                             ec.message());
    }
    Engine::LogInfo("The house's saved files moved into its own folder, {}", folder.string());
}

} // namespace

std::string GetAndroidDirectory() {
    const fs::path files = Engine::Folders::Files();
    const fs::path folder = files / Engine::App::Identifier();
    if (Engine::App::Identifier() == FirstLocation)
        TakeInTheSharedFolder(files, folder);
    std::error_code ignored; // a folder that cannot be made fails the first write into it, which is logged there
    fs::create_directories(folder, ignored);
    return fs::weakly_canonical(folder).string();
}

} // namespace FennickUtils

} // namespace Mirrowen::Core
