/*
 * Holds the list of scene paths and finds one by index or by file name. Set replaces the whole
 * list, and ForLocation fills it through Set. Until then the list is empty, and both look-ups
 * answer with an empty string.
 */
#include "core/scenes/build_scenes.hpp"

#include <filesystem>

namespace Mirrowen::Core::BuildScenes {
namespace {
std::vector<std::string>& List() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::vector<std::string> scenes;
    return scenes;
}
} // namespace

void Set(std::vector<std::string> scenes) {
    List() = std::move(scenes);
}

const std::vector<std::string>& All() {
    return List();
}

std::string At(int index) {
    const std::vector<std::string>& scenes = List();
    return index >= 0 && static_cast<std::size_t>(index) < scenes.size() ? scenes[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

std::string Named(std::string_view name) {
    if (name.empty())
        return {};
    // "locations/attic/attic" is found as "attic"; the first match wins.
    for (const std::string& scene : List())
        if (std::filesystem::path(scene).stem() == name)
            return scene;
    return {};
}

std::string LocationScene(const std::string& location) {
    return "locations/" + location + "/" + location;
}

void ForLocation(const std::string& location) {
    // Index 0 is "boot" and index 1 the location's scene.
    Set({"boot", LocationScene(location)});
}

} // namespace Mirrowen::Core::BuildScenes
