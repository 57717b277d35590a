// What the hall's scanners look for: a name is forbidden when, in lower case, it holds one of the listed words in
// lower case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace Mirrowen::Locations {

inline std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

inline bool IsForbiddenName(const std::string& name, const std::vector<std::string>& forbidden) {
    const std::string lower = LowerCase(name);
    return std::any_of(forbidden.begin(), forbidden.end(), [&](const std::string& word) {
        return !word.empty() && lower.find(LowerCase(word)) != std::string::npos;
    });
}

} // namespace Mirrowen::Locations
