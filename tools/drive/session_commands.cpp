// The game closed and started again: the rest of the script plays in a new process on the same data, and every
// carried thing must come back, none lost and none doubled.
#include "drive.hpp"

namespace Mirrowen::Drive {
namespace {

std::string Restart(Game& game, const ScriptLine&) {
    game.restartAsked = true;
    return {};
}

const CommandGroup sessionCommands{
    {"restart", 0, 0, nullptr, &Restart},
};

} // namespace
} // namespace Mirrowen::Drive
