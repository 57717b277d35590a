// Rooms and keys: the camera moved to a room as a navigator moves it, the device's back key and the keyboard's
// backspace.
#include <charconv>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "drive.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/ui/text_field.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

std::string Room(Game& game, const ScriptLine& line) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    if (!cameras || !general)
        return "no camera manager and rooms table: is this a game scene?";
    const std::string& name = line.words[1];
    // Entered where the camera stood when the room was last left, as a navigator does by default; `at` puts the camera
    // at that fraction of the room's width (0 its left edge, 1 its right edge).
    const float at = line.words.size() == 4 ? std::stof(line.words[3]) : -1;
    if (!cameras->GoToRoom(name, at, 0)) {
        std::vector<std::string_view> names;
        for (const Core::RoomInformations& r : general->rooms)
            names.push_back(r.RoomName);
        const std::string near = NearestName(name, names);
        return "no room " + name + (near.empty() ? "" : " (nearest: " + near + ")");
    }
    Step(game);
    return {};
}

std::string CheckRoom(const ScriptLine& line) {
    if (line.words.size() == 2)
        return {};
    float at = -1;
    const std::string& w = line.words.size() == 4 ? line.words[3] : std::string();
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), at);
    return line.words[2] == "at" && ec == std::errc() && end == w.data() + w.size() && at >= 0 && at <= 1
               ? ""
               : "room NAME takes at most `at` and a fraction from 0 to 1";
}

std::string CheckKey(const ScriptLine& line) {
    return line.words[1] == "back" || line.words[1] == "backspace"
               ? ""
               : "the keys are back and backspace, not " + line.words[1];
}

// The device's back key, or the keyboard's backspace, which takes a character off the field that has the keyboard.
std::string Key(Game& game, const ScriptLine& line) {
    if (line.words[1] == "backspace")
        TextField::Backspace();
    else
        TouchScript::Back();
    Step(game);
    return {};
}

const CommandGroup roomCommands{
    {"room", 1, 3, &CheckRoom, &Room},
    {"key", 1, 1, &CheckKey, &Key},
};

} // namespace
} // namespace Mirrowen::Drive
