// Touches: a finger that goes down and up again, sent through the same input as the window's.
#include <charconv>

#include "drive.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

// The finger number the driver's own taps go down as.
constexpr long long TapFinger = 1;

bool ParseWorldPoint(const std::string& word, Vec2& p) {
    const auto comma = word.find(',');
    if (comma == std::string::npos)
        return false;
    auto number = [](std::string_view s, float& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size();
    };
    return number(std::string_view(word).substr(0, comma), p.x) &&
           number(std::string_view(word).substr(comma + 1), p.y);
}

// Where on the screen a target is: a world point, or an object (the middle of a widget's rectangle).
bool ScreenPointOf(Game& game, const std::string& word, Vec2& screen, std::string& why) {
    const Ref<Camera> camera = Camera::Main();
    Vec3 world;
    bool pixels = false;
    if (Vec2 p; ParseWorldPoint(word, p)) {
        world = {p, 0};
    } else {
        SceneObject* o = FindByPathEnd(game, word, why);
        if (!o)
            return false;
        world = o->GetTransform().Position();
        if (Ref<RectTransform> r = o->Get<RectTransform>()) {
            Vec3 corners[4];
            r->WorldCorners(corners);
            world = (corners[0] + corners[2]) * 0.5f;
            const Ref<Canvas> canvas = Canvas::RootOf(*o);
            pixels = canvas && canvas->mode == CanvasMode::Overlay;
        }
    }
    if (pixels) {
        screen = world.XY();
        return true;
    }
    if (!camera) {
        why = "no main camera to aim through";
        return false;
    }
    screen = camera->WorldToScreenPoint(world).XY();
    return true;
}

std::string Tap(Game& game, const ScriptLine& line) {
    Vec2 at;
    std::string why;
    if (!ScreenPointOf(game, line.words[1], at, why))
        return why;
    TouchScript::Down(TapFinger, at);
    game.world.Step();
    TouchScript::Up(TapFinger, at);
    game.world.Step();
    return {};
}

const CommandGroup touchCommands{
    {"tap", 1, 1, nullptr, &Tap},
};

} // namespace
} // namespace Mirrowen::Drive
