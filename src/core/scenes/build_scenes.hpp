// The scenes this run of the game is built of, by index: 0 the boot scene, 1 the game scene of the location being
// played. The app sets the list before the boot scene loads; steps and loaders that name a scene by index read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Mirrowen::Core::BuildScenes {

// Content paths ("boot", "locations/house/house").
void Set(std::vector<std::string> scenes);
const std::vector<std::string>& All();
// The scene at that index; empty when there is none.
std::string At(int index);
// The first scene whose file name without its folder is `name` ("house" finds "locations/house/house"); empty when
// there is none.
std::string Named(std::string_view name);

// The game scene of a location: "locations/<location>/<location>".
std::string LocationScene(const std::string& location);
// The list of a run that plays one location: the boot scene, then that location's game scene.
void ForLocation(const std::string& location);

} // namespace Mirrowen::Core::BuildScenes
