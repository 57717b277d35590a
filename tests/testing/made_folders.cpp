/*
 * Picks a folder without checking that it exists: an empty variable counts as unset, and an
 * unreadable program link falls back to the working folder's parent.
 */
#include "testing/made_folders.hpp"

#include <cstdlib>

namespace Mirrowen::Testing {

std::filesystem::path MadeFolder(const char* variable, std::string_view name) {
    if (const char* dir = std::getenv(variable); dir && *dir)
        return dir;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path().parent_path() / name;
    return program.parent_path().parent_path() / name;
}

} // namespace Mirrowen::Testing
