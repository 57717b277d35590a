// A folder of the fuzz run's own below the temporary folder, made when the target first needs it and removed when
// the process ends, so that neither fuzzing nor a replay leaves one behind.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Mirrowen::FuzzTargets {

struct TemporaryFolder {
    std::filesystem::path path;
    explicit TemporaryFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = std::filesystem::canonical(pattern);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

} // namespace Mirrowen::FuzzTargets
