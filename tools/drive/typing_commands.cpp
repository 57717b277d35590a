// Typing: text goes to the text field that has the keyboard, as the desktop's keyboard sends it.
#include "drive.hpp"
#include "engine/ui/text_field.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

std::string Type(Game& game, const ScriptLine& line) {
    if (!TextField::Focused())
        return "no text field has the keyboard: tap one first";
    TextField::Type(line.words[1]);
    Step(game);
    return {};
}

const CommandGroup typingCommands{
    {"type", 1, 1, nullptr, &Type},
};

} // namespace
} // namespace Mirrowen::Drive
