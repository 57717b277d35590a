#include "core/platform/fennick_utils.hpp"

#include <exception>
#include <filesystem>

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

std::string GetAndroidDirectory() {
    const std::filesystem::path folder = Engine::Folders::Files() / Engine::App::Identifier();
    std::error_code ignored; // a folder that cannot be made fails the first write into it, which is logged there
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::weakly_canonical(folder).string();
}

} // namespace FennickUtils

} // namespace Mirrowen::Core
