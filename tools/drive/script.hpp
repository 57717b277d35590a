// Reading and playing driver scripts (*.play).
#pragma once

#include <string>
#include <vector>

#include "drive.hpp"

namespace Mirrowen::Drive {

// The lines of a script, or the mistakes that keep it from running (as `file:line: what`).
std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file, std::vector<std::string>& errors);
// Plays the lines in order from `first`; false with a message at the first failure. A restart ends the play early
// with the game's restartAsked set and resumeLine at the next line.
bool PlayScript(Game& game, const std::vector<ScriptLine>& lines, std::size_t first, std::string& failure);
// Plays one line and checks the game after it: empty, or the failure with the line's place.
std::string PlayLine(Game& game, const ScriptLine& line);

} // namespace Mirrowen::Drive
