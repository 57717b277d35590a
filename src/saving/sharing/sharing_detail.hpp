// Small helpers that the parts of the sharing service share.
#pragma once

#include <chrono>
#include <string>

namespace Mirrowen::Core::SharingDetail {

using Clock = std::chrono::steady_clock;

inline long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The name after the last '/'.
inline std::string LastComponent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace Mirrowen::Core::SharingDetail
