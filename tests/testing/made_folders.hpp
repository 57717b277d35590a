// Where the build put what it made for the tests from recipes (sounds, videos), so that a test program finds them
// from any working folder, run through ctest or on its own.
#pragma once

#include <filesystem>
#include <string_view>

namespace Mirrowen::Testing {

// The folder named by the environment variable when it is set, else `name` in the build folder: the one above the
// test program's own folder (programs land in <build>/bin).
std::filesystem::path MadeFolder(const char* variable, std::string_view name);

} // namespace Mirrowen::Testing
