// Controls under controls: every touch target the screen shows (the interface's buttons, the rooms' arrows and
// tappable things, the carried things), where a finger reaches each and which one a finger there gets. A target of
// which another takes part of the touches is covered; the command fails on each such pair unless both are carried
// things (a cup on a doll, a toy on a shelf are play, not a hidden control), or a file of meant overlaps names it.
//
//   overlaps                  the view as it stands
//   overlaps rooms            every room of the rooms table in turn, its left edge, middle and right edge (the
//                             middle alone of a room the camera does not slide in), each
//                             watched for a second (what moves, as a promotion's picture, is seen where it goes)
//   overlaps ... meant FILE   FILE (beside the script) lists the overlaps that are meant, a line each:
//                             TOP | UNDER | why       (the ends of the two paths; # starts a comment)
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "drive.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

// Pixels between the points at which the screen is asked who gets a finger: a child's fingertip is some five of them.
constexpr int Grid = 8;
// A target is covered when another takes at least this many of its points: a graze along an edge is not.
constexpr int CoveredPoints = 3;
// Per cent of a tappable thing's points that a button, an arrow or a carried thing may not take.
constexpr int MostOf = 40;
// The watch at each stop of the camera, in frames, and how often the screen is asked meanwhile.
constexpr int WatchFrames = 60, AskEvery = 30;

// What a target is to a child: a button of the interface, an arrow to the next room, a thing of the room that answers
// a tap, a doll, or another thing to carry.
enum class Kind { Interface, Arrow, Tappable, Figure, Carried };

std::string_view KindName(Kind k) {
    switch (k) {
    case Kind::Interface:
        return "interface";
    case Kind::Arrow:
        return "arrow";
    case Kind::Tappable:
        return "tappable";
    case Kind::Figure:
        return "doll";
    case Kind::Carried:
        return "carried";
    }
    return "";
}

struct Target {
    Kind kind = Kind::Tappable;
    int points = 0;
    float reach = 0; // the points its touch areas hold on the screen and beyond its edges, over as many looks
    int lowX = 1 << 30, lowY = 1 << 30, highX = -1, highY = -1;
    std::map<const SceneObject*, int> takenBy; // who gets the touches at its points, other than itself
};

struct Meant {
    std::string top, under;
};

bool EndsWith(const std::string& path, const std::string& end) {
    return path == end || (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                           path[path.size() - end.size() - 1] == '/');
}

// What one look at the screen found: each target seen, by object.
struct Look {
    std::map<const SceneObject*, Target> targets;
    std::map<const SceneObject*, std::string> names;

    void Add(const SceneObject& o, Kind kind) {
        Target& t = targets[&o];
        t.kind = kind;
        if (!names.count(&o))
            names[&o] = o.Path();
    }
};

// The screen box of a widget, in pixels.
bool WidgetBox(RectTransform& rect, Camera* camera, float box[4]) {
    Vec3 corners[4];
    rect.WorldCorners(corners);
    const Ref<Canvas> canvas = Canvas::RootOf(rect.Owner());
    const bool pixels = !canvas || canvas->mode == CanvasMode::Overlay;
    box[0] = box[1] = INFINITY;
    box[2] = box[3] = -INFINITY;
    for (Vec3 c : corners) {
        if (!pixels) {
            if (!camera)
                return false;
            c = camera->WorldToScreenPoint(c);
        }
        box[0] = std::min(box[0], c.x);
        box[1] = std::min(box[1], c.y);
        box[2] = std::max(box[2], c.x);
        box[3] = std::max(box[3], c.y);
    }
    return std::isfinite(box[0]) && std::isfinite(box[2]) && std::isfinite(box[1]) && std::isfinite(box[3]);
}

// Looks at the screen once and adds what it finds to the look.
void LookOnce(Look& look) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Camera* camera = cameras ? cameras->GameCamera() : Camera::Main().Get();
    const int width = Screen::Width(), height = Screen::Height();
    const int columns = width / Grid, rows = height / Grid;
    // Who a finger at each point reaches: worked out once a point is asked for.
    std::vector<const SceneObject*> receiver(static_cast<std::size_t>(columns * rows), nullptr);
    std::vector<bool> known(receiver.size(), false);
    const LayerMask interactive = Core::MWCameraManager::InteractiveLayer();
    auto pointAt = [](int i) { return static_cast<float>(i * Grid + Grid / 2); };
    auto receiverAt = [&](int cx, int cy) -> const SceneObject* {
        const std::size_t k = static_cast<std::size_t>(cy * columns + cx);
        if (!known[k]) {
            known[k] = true;
            receiver[k] = FingerGets({pointAt(cx), pointAt(cy)});
        }
        return receiver[k];
    };
    // Each target's own points: where its touch area reaches.
    auto visit = [&](const SceneObject& target, const float box[4], auto&& reaches) {
        const int x0 = std::max(0, static_cast<int>(std::floor(box[0] / Grid)));
        const int y0 = std::max(0, static_cast<int>(std::floor(box[1] / Grid)));
        const int x1 = std::min(columns - 1, static_cast<int>(std::ceil(box[2] / Grid)));
        const int y1 = std::min(rows - 1, static_cast<int>(std::ceil(box[3] / Grid)));
        Target& t = look.targets[&target];
        t.reach += (box[2] - box[0]) * (box[3] - box[1]) / (Grid * Grid);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const Vec2 screen{pointAt(cx), pointAt(cy)};
                if (!reaches(screen))
                    continue;
                ++t.points;
                t.lowX = std::min(t.lowX, cx * Grid);
                t.lowY = std::min(t.lowY, cy * Grid);
                t.highX = std::max(t.highX, (cx + 1) * Grid);
                t.highY = std::max(t.highY, (cy + 1) * Grid);
                if (const SceneObject* r = receiverAt(cx, cy); r && r != &target)
                    ++t.takenBy[r];
            }
    };

    // The interface's controls: each widget that takes touches, counted for the control it reaches.
    std::map<const SceneObject*, std::vector<Graphic*>> widgets;
    for (Scene* s : World::Current().Scenes()) {
        if (!s->IsLoaded())
            continue;
        for (SceneObject* root : s->Roots())
            for (const Ref<Graphic>& g : root->GetAllInChildren<Graphic>(false)) {
                if (!g->raycastTarget || !g->IsActiveAndEnabled() || g->IsHidden())
                    continue;
                const Ref<Canvas> canvas = Canvas::RootOf(g->Owner());
                if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->TakesTouches())
                    continue;
                if (SceneObject* control = InterfaceControl(g->Owner()))
                    widgets[control].push_back(g.Get());
            }
    }
    for (auto& [control, graphics] : widgets) {
        look.Add(*control, Kind::Interface);
        for (Graphic* g : graphics) {
            const Ref<RectTransform> rect = g->Get<RectTransform>();
            float box[4];
            if (!rect || !WidgetBox(*rect, camera, box))
                continue;
            visit(*control, box, [&](Vec2 screen) { return g->TakesTouchAt(screen); });
        }
    }
    // The world's: the touch areas the camera manager picks from, for the behaviour that takes the finger.
    if (!camera || !cameras)
        return;
    for (Scene* s : World::Current().Scenes()) {
        if (!s->IsLoaded())
            continue;
        for (SceneObject* root : s->Roots())
            for (const Ref<Collider2D>& c : root->GetAllInChildren<Collider2D>(false)) {
                if (!c->IsTrigger() || !c->Enabled() || !interactive.Has(c->Owner().Layer()))
                    continue;
                Behaviour* owner = WorldOwner(c->Owner());
                if (!owner || !owner->Enabled())
                    continue;
                const Bounds bounds = c->GetBounds();
                const Vec3 a = camera->WorldToScreenPoint(bounds.center - bounds.extents);
                const Vec3 b = camera->WorldToScreenPoint(bounds.center + bounds.extents);
                const float box[4] = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
                if (box[2] < 0 || box[3] < 0 || box[0] > static_cast<float>(width) ||
                    box[1] > static_cast<float>(height))
                    continue;
                const Kind kind = owner->Owner().Get<Extensions::MWECharacterController>() ? Kind::Figure
                                  : ComponentAs<Core::MWDraggableObject>(owner)            ? Kind::Carried
                                  : ComponentAs<Core::MWRoomNavigator>(owner)              ? Kind::Arrow
                                                                                           : Kind::Tappable;
                look.Add(owner->Owner(), kind);
                visit(owner->Owner(), box, [&](Vec2 screen) {
                    return c->OverlapPoint(camera->ScreenToWorldPoint({screen, 0}).XY());
                });
            }
    }
}

// Watches the view for a while, asking now and then.
void Watch(Game& game, Look& look, int frames) {
    LookOnce(look);
    for (int f = 1; f <= frames && game.unexpected.empty(); ++f) {
        Step(game);
        if (f % AskEvery == 0)
            LookOnce(look);
    }
}

// Whether one target covering part of another keeps a child from a control. The controls are the interface's buttons,
// the arrows and the room's things that answer a tap. Nothing may lie on a button or an arrow. A button or an arrow
// over a tappable thing or a doll, or a thing to carry put down over a tappable one (a cup over a button), may cover
// a little of it, not most: a corner of a cupboard under a button is still a cupboard to tap, a doll's foot under one
// still a doll to lift. Tappable things among themselves, and what
// a thing holds, are the room's furniture; things to carry are no controls. A thing of the room whose touch area lies
// mostly beyond the edge of the view is judged where the camera shows it.
bool Hides(const Target& top, const Target& under, const SceneObject& topObject, const SceneObject& underObject,
           int taken) {
    if (taken < CoveredPoints)
        return false;
    if (under.kind == Kind::Interface || under.kind == Kind::Arrow)
        return true;
    const bool control = top.kind == Kind::Interface || top.kind == Kind::Arrow;
    if (under.kind == Kind::Figure ? !control : under.kind != Kind::Tappable || top.kind == Kind::Tappable)
        return false;
    // A thing mostly beyond the edge of the view is reached where the camera shows it whole.
    if (static_cast<float>(under.points) * 2 < under.reach)
        return false;
    const Transform& a = topObject.GetTransform();
    const Transform& b = underObject.GetTransform();
    return !a.IsChildOf(&b) && !b.IsChildOf(&a) && taken * 100 >= MostOf * under.points;
}

struct Fault {
    std::string pair; // the top's path and the covered one's
    std::string text;
};

// The pairs of a look that keep a child from a target and that no line of the meant ones excuses, a line each.
std::vector<Fault> Faults(const Look& look, const std::vector<Meant>& meant, const std::string& where) {
    std::vector<Fault> faults;
    for (const auto& [under, target] : look.targets) {
        for (const auto& [top, taken] : target.takenBy) {
            const auto topTarget = look.targets.find(top);
            // A widget that only stops touches (a panel's picture) is an interface target that takes no tap of its own.
            const Target blocker{.kind = Kind::Interface};
            const Target& over = topTarget != look.targets.end() ? topTarget->second : blocker;
            if (!Hides(over, target, *top, *under, taken))
                continue;
            const std::string& underName = look.names.at(under);
            const std::string topName = topTarget != look.targets.end() ? look.names.at(top) : top->Path();
            if (std::any_of(meant.begin(), meant.end(),
                            [&](const Meant& m) { return EndsWith(topName, m.top) && EndsWith(underName, m.under); }))
                continue;
            faults.push_back(
                {topName + " over " + underName,
                 fmt::format("{}{} [{}] covers {} [{}] at {} of its {} points, its box x {}-{} y {}-{} (pixels, y up)",
                             where, topName, topTarget != look.targets.end() ? KindName(over.kind) : "stops touches",
                             underName, KindName(target.kind), taken, target.points, target.lowX, target.highX,
                             target.lowY, target.highY)});
        }
    }
    std::sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.pair < b.pair; });
    return faults;
}

std::string ReadMeant(const ScriptLine& line, const std::string& name, std::vector<Meant>& meant) {
    const std::filesystem::path path = std::filesystem::path(line.file).parent_path() / name;
    std::ifstream in(path);
    if (!in)
        return "cannot read " + path.string();
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        if (const auto hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t"));
            s.erase(s.find_last_not_of(" \t") + 1);
            return s;
        };
        if (trim(text).empty())
            continue;
        std::vector<std::string> parts;
        std::stringstream fields(text);
        for (std::string part; std::getline(fields, part, '|');)
            parts.push_back(trim(part));
        if (parts.size() != 3 || parts[0].empty() || parts[1].empty() || parts[2].empty())
            return fmt::format("{}:{}: a meant overlap is TOP | UNDER | why", path.string(), n);
        meant.push_back({parts[0], parts[1]});
    }
    return {};
}

std::string CheckOverlaps(const ScriptLine& line) {
    const std::vector<std::string>& w = line.words;
    std::size_t i = 1;
    if (i < w.size() && w[i] == "rooms")
        ++i;
    if (i < w.size() && w[i] == "meant")
        i += 2;
    return i == w.size() ? "" : "overlaps takes [rooms] [meant FILE]";
}

std::string Overlaps(Game& game, const ScriptLine& line) {
    const std::vector<std::string>& w = line.words;
    const bool rooms = w.size() > 1 && w[1] == "rooms";
    std::vector<Meant> meant;
    if (const auto m = std::find(w.begin(), w.end(), "meant"); m != w.end())
        if (std::string why = ReadMeant(line, *(m + 1), meant); !why.empty())
            return why;
    std::vector<Fault> faults;
    auto note = [&](const Look& look, const std::string& where) {
        for (Fault& f : Faults(look, meant, where))
            faults.push_back(std::move(f));
    };
    if (!rooms) {
        Look look;
        LookOnce(look);
        note(look, "");
    } else {
        Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
        if (!cameras || !general)
            return "no camera manager and rooms table: is this a game scene?";
        for (const Core::RoomInformations& room : general->rooms) {
            const std::string name = room.RoomName;
            // A room that the camera does not slide in is seen from its middle alone.
            const std::vector<float> stops =
                room.DisableSliderInThisRoom ? std::vector<float>{0.5f} : std::vector<float>{0.f, 0.5f, 1.f};
            for (const float at : stops) {
                if (!cameras->GoToRoom(name, at, 0))
                    return "no room " + name;
                Step(game);
                Look look;
                Watch(game, look, WatchFrames);
                note(look, fmt::format("{} at {}: ", name, at));
                if (!game.unexpected.empty())
                    return {};
            }
        }
    }
    // The same pair seen at several stops is told once, at the first.
    std::vector<std::string> told;
    std::set<std::string> pairs;
    for (const Fault& f : faults)
        if (pairs.insert(f.pair).second)
            told.push_back(f.text);
    if (told.empty())
        return {};
    std::string out = told.size() == 1 ? std::string("1 control lies under another:")
                                       : fmt::format("{} controls lie under others:", told.size());
    for (const std::string& f : told)
        out += "\n  " + f;
    return out;
}

const CommandGroup overlapCommands{
    {"overlaps", 0, 3, &CheckOverlaps, &Overlaps},
};

} // namespace
} // namespace Mirrowen::Drive
