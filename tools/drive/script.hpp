// Reading and playing driver scripts (*.play).
#pragma once

#include <string>
#include <vector>

#include "drive.hpp"

namespace Mirrowen::Drive {

// The lines of a script, or the mistakes that keep it from running (as `file:line: what`).
std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file, std::vector<std::string>& errors);
// Plays the lines in order; false with a message at the first failure.
bool PlayScript(Game& game, const std::vector<ScriptLine>& lines, std::string& failure);

} // namespace Mirrowen::Drive
