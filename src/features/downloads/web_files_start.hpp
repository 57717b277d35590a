// The start of the game's web files: the web host's address, then the file configuration read in the background,
// so that the first feature that asks finds the versions known. With no host the game plays on, on its cache and
// built-in values.
#pragma once

#include <string>

namespace Mirrowen::Features {

// Takes the host's address (empty: keep WebHostAddress()) and starts reading the configuration of the shipped
// feature data client. Call once the world and the content folder are set.
void StartWebFiles(const std::string& webHost);

} // namespace Mirrowen::Features
