// Checks a whole content folder: every scene, template and data asset is read, without running a single hook, and
// every mistake is collected. Needs a world to build into; leaves nothing behind in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/content_issue.hpp"

namespace Mirrowen::Engine {

struct ContentReport {
    ContentIssues issues;
    int files = 0;
    // Registered behaviours that no scene or template names.
    std::vector<std::string> unusedBehaviours;
};

ContentReport CheckContent(const std::filesystem::path& content);

} // namespace Mirrowen::Engine
