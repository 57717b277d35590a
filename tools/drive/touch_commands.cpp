// Touches: fingers that go down, move and lift, sent through the same input as the window's, one frame at a time.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "drive.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Drive {

using namespace Engine;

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

Vec3 MiddleOf(SceneObject& o) {
    for (Component* c : o.Components())
        if (auto* collider = dynamic_cast<Collider2D*>(c); collider && collider->IsTrigger() && collider->Enabled())
            return collider->GetBounds().center;
    if (Ref<Renderer> r = o.Get<Renderer>())
        return r->WorldBounds().center;
    return o.GetTransform().Position();
}

namespace {
// The boot gets the storage ready on a thread of its own, in real time, while the driver plays frames as fast as it
// can: on a busy machine a script's opening wait can end before the game shows anything. A touch then waits, still
// playing frames, as a child waits for the picture; a game that never shows one fails after a while.
Ref<Camera> MainCameraWhenShown(Game& game) {
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    Ref<Camera> camera = Camera::Main();
    while (!camera && game.unexpected.empty() && Clock::now() < giveUp) {
        Step(game);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        camera = Camera::Main();
    }
    return camera;
}
} // namespace

bool ScreenPointOf(Game& game, const std::string& word, Vec2& screen, std::string& why) {
    const Ref<Camera> camera = MainCameraWhenShown(game);
    Vec3 world;
    bool pixels = false;
    if (Vec2 p; ParseWorldPoint(word, p)) {
        world = {p, 0};
    } else {
        SceneObject* o = FindByPathEnd(game, word, why);
        if (!o)
            return false;
        world = MiddleOf(*o);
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

SceneObject* InterfaceControl(SceneObject& widget) {
    for (Transform* t = &widget.GetTransform(); t; t = t->Parent())
        for (Component* c : t->Owner().Components()) {
            if (c->IsDestroyed())
                continue;
            if (auto* b = ComponentAs<Behaviour>(c); b && !b->IsActiveAndEnabled())
                continue;
            if (ComponentAs<PointerClickHandler>(c) || ComponentAs<PointerDownHandler>(c) ||
                ComponentAs<PointerUpHandler>(c) || ComponentAs<DragHandler>(c))
                return &t->Owner();
        }
    return nullptr;
}

Behaviour* WorldOwner(SceneObject& start) {
    for (Transform* t = &start.GetTransform(); t; t = t->Parent())
        for (Component* c : t->Owner().Components())
            if (auto* b = ComponentAs<Behaviour>(c); b && !b->IsDestroyed() && dynamic_cast<Core::IInput*>(b))
                return b;
    return nullptr;
}

const SceneObject* InterfaceAt(Vec2 screen) {
    if (EventSystem* events = EventSystem::Current())
        if (const Ref<SceneObject> hit = events->Hit(screen)) {
            SceneObject* control = InterfaceControl(*hit);
            return control ? control : hit.Get();
        }
    return nullptr;
}

const SceneObject* FingerGets(Vec2 screen) {
    if (const SceneObject* widget = InterfaceAt(screen))
        return widget;
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Camera* camera = cameras ? cameras->GameCamera() : nullptr;
    if (!camera)
        return nullptr;
    const Vec2 world = camera->ScreenToWorldPoint({screen, 0}).XY();
    Behaviour* b = Core::MWCameraManager::GetObjectAtPosition(world, Core::MWCameraManager::InteractiveLayer());
    return b ? &b->Owner() : nullptr;
}

namespace {

// The finger number the driver's own taps and drags go down as, clear of the script's fingers.
constexpr long long OwnFinger = 100;
// A drag: the finger glides to its goal over this many frames, then rests there before it lifts, so that the thing
// is put down rather than thrown.
constexpr int DragFrames = 30, RestFrames = 15;
constexpr float NudgePixels = 8;
constexpr int CatchUpTries = 4;
constexpr int NudgeFrames = 3;

bool Finger(const std::string& word, long long& finger) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), finger);
    return ec == std::errc() && end == word.data() + word.size() && finger >= 0 && finger < OwnFinger;
}

bool GlideSeconds(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= 0 && std::isfinite(out);
}

void Steps(Game& game, int frames) {
    for (int i = 0; i < frames && game.unexpected.empty(); ++i)
        Step(game);
}

// Moves a finger in a straight line, a frame at a time; at least one frame.
void Glide(Game& game, long long finger, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        TouchScript::Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step(game);
    }
}

// The objects the fingers hold now.
std::vector<Component*> Held() {
    std::vector<Component*> held;
    if (const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        for (const Core::MWCameraManager::HeldFinger& f : cameras->InputsWithObjects())
            if (Component* c = f.data.holder.Get())
                held.push_back(c);
    return held;
}

// Whether the interface covers a control's middle, so that a finger there gets one of its widgets, as it would in the
// window, instead of the control (or one of its own parts or holders). A target that takes no touch itself (a
// picture, a place in a room) is only a place to put the finger. Among the world's things the camera manager picks
// the one drawn in front, which the overlap check looks after.
std::string CoveredBy(Game& game, const std::string& word, Vec2 at) {
    std::string why;
    SceneObject* target = nullptr;
    if (Vec2 p; ParseWorldPoint(word, p) || !(target = FindByPathEnd(game, word, why)))
        return {};
    if (!InterfaceControl(*target) && !WorldOwner(*target))
        return {};
    const SceneObject* top = InterfaceAt(at);
    if (!top || top->GetTransform().IsChildOf(&target->GetTransform()) ||
        target->GetTransform().IsChildOf(&top->GetTransform()))
        return {};
    return top->Path() + " lies over " + target->Path() + ": a finger there gets it";
}

std::string Tap(Game& game, const ScriptLine& line) {
    Vec2 at;
    std::string why;
    if (!ScreenPointOf(game, line.words[1], at, why))
        return why;
    if (std::string covered = CoveredBy(game, line.words[1], at); !covered.empty())
        return covered;
    TouchScript::Down(OwnFinger, at);
    Step(game);
    TouchScript::Up(OwnFinger, at);
    Step(game);
    return {};
}

std::string CheckDrag(const ScriptLine& line) {
    return line.words.size() == 4 && line.words[2] == "to" ? "" : "drag takes A to B";
}

std::string Drag(Game& game, const ScriptLine& line) {
    Vec2 from, to;
    std::string why;
    if (!ScreenPointOf(game, line.words[1], from, why))
        return why;
    const std::vector<Component*> heldBefore = Held();
    const auto cameraAt = [] {
        const Ref<Camera> camera = Camera::Main();
        return camera ? camera->GetTransform().Position() : Vec3{};
    };
    const Vec3 cameraAtDown = cameraAt();
    TouchScript::Down(OwnFinger, from);
    Step(game);
    // A first small move lifts even a thing that waits to tell a tap; then the thing's middle is aimed at the goal,
    // which is looked up only now, as the camera may have moved.
    const Vec2 nudge = from + Vec2{0, NudgePixels};
    Glide(game, OwnFinger, from, nudge, NudgeFrames);
    if (!ScreenPointOf(game, line.words[3], to, why)) {
        TouchScript::Up(OwnFinger, nudge);
        Step(game);
        return why;
    }
    // What the finger lifted, which need not be what was aimed at: the thing drawn in front is picked.
    SceneObject* lifted = nullptr;
    for (Component* c : Held())
        if (std::find(heldBefore.begin(), heldBefore.end(), c) == heldBefore.end()) {
            lifted = &c->Owner();
            break;
        }
    const auto middleOnScreen = [&lifted](Vec2 finger) {
        const Ref<Camera> camera = Camera::Main();
        return camera ? camera->WorldToScreenPoint(MiddleOf(*lifted)).XY() : finger;
    };
    if (lifted)
        to -= middleOnScreen(nudge) - nudge;
    Vec3 aimedFrom = cameraAt();
    Glide(game, OwnFinger, nudge, to, DragFrames);
    Steps(game, RestFrames);
    // A camera still easing back (after the shelf, say) when the finger came down carries the goal away under it; a
    // child's eye follows the goal and the finger goes after it. A camera that stood still then (one the carried thing
    // scrolls on by an edge, too), or a goal that is a bare point of the world, leaves the finger where it was aimed.
    Vec2 bare;
    const bool follows =
        lifted && !ParseWorldPoint(line.words[3], bare) && (aimedFrom - cameraAtDown).SqrMagnitude() > 1e-6f;
    for (int tries = 0; follows && tries < CatchUpTries && (cameraAt() - aimedFrom).SqrMagnitude() > 1e-6f; ++tries) {
        Vec2 goal;
        if (!ScreenPointOf(game, line.words[3], goal, why))
            break;
        aimedFrom = cameraAt();
        const Vec2 miss = goal - middleOnScreen(to);
        Glide(game, OwnFinger, to, to + miss, DragFrames);
        Steps(game, RestFrames);
        to += miss;
    }
    TouchScript::Up(OwnFinger, to);
    Step(game);
    return {};
}

std::string CheckDown(const ScriptLine& line) {
    long long f = 0;
    return Finger(line.words[1], f) ? "" : "a finger is a number from 0 to 99, not " + line.words[1];
}

std::string Down(Game& game, const ScriptLine& line) {
    long long finger = 0;
    Finger(line.words[1], finger);
    if (game.fingers.contains(finger))
        return "finger " + line.words[1] + " is down already";
    Vec2 at;
    std::string why;
    if (!ScreenPointOf(game, line.words[2], at, why))
        return why;
    game.fingers[finger] = at;
    TouchScript::Down(finger, at);
    Step(game);
    return {};
}

std::string CheckMove(const ScriptLine& line) {
    long long f = 0;
    float s = 0;
    if (!Finger(line.words[1], f))
        return "a finger is a number from 0 to 99, not " + line.words[1];
    if (line.words.size() == 5 && (line.words[3] != "over" || !GlideSeconds(line.words[4], s)))
        return "move takes N TARGET, or N TARGET over SECONDS";
    return line.words.size() == 4 ? "move takes N TARGET, or N TARGET over SECONDS" : "";
}

std::string Move(Game& game, const ScriptLine& line) {
    long long finger = 0;
    Finger(line.words[1], finger);
    auto it = game.fingers.find(finger);
    if (it == game.fingers.end())
        return "finger " + line.words[1] + " is not down";
    Vec2 to;
    std::string why;
    if (!ScreenPointOf(game, line.words[2], to, why))
        return why;
    float seconds = 0;
    if (line.words.size() == 5)
        GlideSeconds(line.words[4], seconds);
    const int frames = static_cast<int>(std::lround(seconds / game.world.GetClock().frameDelta));
    const Vec2 from = it->second;
    it->second = to;
    Glide(game, finger, from, to, frames);
    return {};
}

std::string Up(Game& game, const ScriptLine& line) {
    long long finger = 0;
    Finger(line.words[1], finger);
    auto it = game.fingers.find(finger);
    if (it == game.fingers.end())
        return "finger " + line.words[1] + " is not down";
    TouchScript::Up(finger, it->second);
    game.fingers.erase(it);
    Step(game);
    return {};
}

const CommandGroup touchCommands{
    {"tap", 1, 1, nullptr, &Tap},      {"drag", 3, 3, &CheckDrag, &Drag}, {"down", 2, 2, &CheckDown, &Down},
    {"move", 2, 4, &CheckMove, &Move}, {"up", 1, 1, &CheckDown, &Up},
};

} // namespace
} // namespace Mirrowen::Drive
