/*
 * Turns queued raw events into the touches of a frame, in the handler that Attach adds to the
 * world's input phase. The handler first ages last frame's fingers, then applies the events in the
 * order they were pushed, settles phases and movements, and publishes the touches. Last, it offers
 * them to the event system, which decides what is left for the world. Touch and button queries
 * read what that pass left behind, so a pushed event shows only after the next one. All of it
 * shares one state without a lock, so calls must not overlap between threads.
 */
#include "engine/input/input.hpp"

#include <memory>
#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/ui/event_system.hpp"

namespace Mirrowen::Engine {

namespace {
// Reserved: a source that pushed this number as its own finger would be taken for the mouse.
constexpr long long MouseFinger = -0x7fffffffffffffffLL; // the source number the mouse acts under

struct Finger {
    long long source;
    Touch touch;
    // Where the finger stood when this frame's input phase began; movement is measured from here,
    // not from event to event.
    Vec2 lastFramePosition;
    double lastSample = 0;
    bool endNextFrame = false; // went up in the frame it went down
    TouchPhase endAs = TouchPhase::Ended;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> handling; // the events of the frame being read, while new ones queue up
    std::vector<InterfaceTouch> interfaceTouches;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool button = false, buttonDown = false, buttonUp = false, back = false;
    Vec3 acceleration;
    // The id of the mouse's touch, or -1. It outlasts the release by the frame that reports the
    // end, so that -1 still resolves to the ending touch.
    int pointerFinger = -1;
    bool multiTouch = true;
    World* attached = nullptr;
    std::unique_ptr<EventSystem> events; // made on attaching when the game has none of its own
    std::vector<Touch> worldTouches;
};

State& S() {
    static State s;
    return s;
}

// Fingers reported as ended this frame still hold their ids, so an id is not reused until the next
// frame. With 0 and 2 held, the result is 1.
int LowestFreeId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Finger& f : S().fingers)
            used |= f.touch.fingerId == id;
        if (!used)
            return id;
    }
}

// Finds the source's live finger. One that has ended or is due to end is passed over, so the same
// source can come down again in that frame as a new entry. The pointer holds only until the finger
// list changes.
Finger* Find(long long source) {
    for (Finger& f : S().fingers)
        if (f.source == source && !f.endNextFrame && f.touch.phase != TouchPhase::Ended &&
            f.touch.phase != TouchPhase::Cancelled)
            return &f;
    return nullptr;
}

bool AnyFingerDown() {
    for (const Finger& f : S().fingers)
        if (!f.endNextFrame && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Cancelled)
            return true;
    return false;
}

void Begin(long long source, Vec2 at, double now) {
    if (Find(source))
        return;
    // With multi-touch off, a finger that comes down while another is down is not seen at all.
    if (!S().multiTouch && AnyFingerDown())
        return;
    Finger f{source, {}, at, now};
    f.touch.fingerId = LowestFreeId();
    f.touch.phase = TouchPhase::Began;
    f.touch.position = f.touch.rawPosition = at;
    S().fingers.push_back(f);
    if (source == MouseFinger)
        S().pointerFinger = f.touch.fingerId;
}

void MoveTo(long long source, Vec2 at, double now) {
    if (Finger* f = Find(source)) {
        f->touch.deltaTime = static_cast<float>(now - f->lastSample);
        f->touch.position = at;
        f->lastSample = now;
    }
}

void End(long long source, Vec2 at, bool cancelled, double now) {
    Finger* f = Find(source);
    if (!f)
        return;
    // The last move must come before the finger is marked as ending, since Find would no longer
    // return it. A cancel brings no usable position, so the finger stays where it was last seen.
    if (!cancelled)
        MoveTo(source, at, now);
    const TouchPhase phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
    // Began can only stem from this frame, because the phase turns older fingers Stationary before
    // it reads events. The end is put off so that the game sees both phases.
    if (f->touch.phase == TouchPhase::Began) {
        f->endNextFrame = true;
        f->endAs = phase;
    } else {
        f->touch.phase = phase;
    }
}

// The cast needs both enums to number their phases alike.
InterfaceTouch::Phase InterfacePhase(TouchPhase p) {
    return static_cast<InterfaceTouch::Phase>(static_cast<std::uint8_t>(p));
}

// The interface takes its touches before anything else of the frame runs, so that the world can leave them alone.
void FeedInterface() {
    State& s = S();
    EventSystem* events = EventSystem::Current();
    s.worldTouches.clear();
    if (!events) {
        FeedCanvasScreen(Screen::Width(), Screen::Height());
        s.worldTouches = s.touches;
        return;
    }
    // The event system lays the canvases out before it looks at the touches: once a frame is enough.
    SetCanvasScreen(Screen::Width(), Screen::Height());
    s.interfaceTouches.clear();
    for (const Touch& t : s.touches)
        s.interfaceTouches.push_back({t.fingerId, InterfacePhase(t.phase), t.position});
    events->Process(s.interfaceTouches);
    // Asked only after Process, which is where the event system sees this frame's touches.
    for (const Touch& t : s.touches)
        if (!events->TookTouch(t.fingerId))
            s.worldTouches.push_back(t);
}

void RunInputPhase() {
    State& s = S();
    const double now = Now().unscaledTime;
    // Fingers that ended last frame are gone; those that began and ended in one frame end now.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Cancelled;
    });
    // Must follow the removal above: an ended finger still in the list would turn Stationary here
    // and be live again.
    for (Finger& f : s.fingers) {
        f.lastFramePosition = f.touch.position;
        if (f.endNextFrame) {
            f.touch.phase = f.endAs;
            f.endNextFrame = false;
            f.touch.deltaPosition = {};
            f.touch.deltaTime = static_cast<float>(now - f.lastSample);
            f.lastSample = now;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
    const bool wasButton = s.button;
    s.back = false;
    // The swap leaves the queue empty, so events pushed while these are handled wait for the next
    // frame, and both buffers keep their storage.
    s.handling.swap(s.queue);
    for (const InputEvent& e : s.handling) {
        switch (e.kind) {
        case InputEvent::Kind::FingerDown:
            Begin(e.finger, e.position, now);
            break;
        case InputEvent::Kind::FingerMove:
            MoveTo(e.finger, e.position, now);
            break;
        case InputEvent::Kind::FingerUp:
            End(e.finger, e.position, false, now);
            break;
        case InputEvent::Kind::FingerCancel:
            End(e.finger, {}, true, now);
            break;
        case InputEvent::Kind::MouseMove:
            s.mouse = e.position;
            // Does nothing while the button is up, as the mouse then has no live finger.
            MoveTo(MouseFinger, e.position, now);
            break;
        case InputEvent::Kind::MouseDown:
            s.mouse = e.position;
            s.button = true;
            Begin(MouseFinger, e.position, now);
            break;
        case InputEvent::Kind::MouseUp:
            s.mouse = e.position;
            s.button = false;
            End(MouseFinger, e.position, false, now);
            break;
        case InputEvent::Kind::BackKey:
            s.back = true;
            break;
        }
    }
    s.handling.clear();
    // Compares the button after all events with its state before them, so each flag lasts one
    // frame.
    s.buttonDown = s.button && !wasButton;
    s.buttonUp = !s.button && wasButton;
    // The id is dropped once no entry of the mouse is left. A release read in frame 5 keeps it
    // through frame 5; frame 6 removes the ended finger and sets -1.
    if (!Find(MouseFinger)) {
        bool pointerShown = false;
        for (const Finger& f : s.fingers)
            pointerShown |= f.source == MouseFinger;
        if (!pointerShown)
            s.pointerFinger = -1;
    }
    s.touches.clear();
    for (Finger& f : s.fingers) {
        // A finger that went from (10, 10) to (14, 10) becomes Moved with a delta of (4, 0). One
        // that moved and came back to the same point stays Stationary.
        if (f.touch.phase == TouchPhase::Stationary && !(f.touch.position == f.lastFramePosition))
            f.touch.phase = TouchPhase::Moved;
        if (f.touch.phase == TouchPhase::Began) {
            // Moves made in the frame of the press change the position but give no delta;
            // rawPosition keeps the point of the press.
            f.touch.deltaPosition = {};
            f.touch.deltaTime = 0;
        } else if (f.touch.phase != TouchPhase::Cancelled) {
            f.touch.deltaPosition = f.touch.position - f.lastFramePosition;
        }
        s.touches.push_back(f.touch);
    }
    FeedInterface();
}
} // namespace

void Input::Attach(World& world) {
    // Comes first, so that an event system made by an earlier attach is destroyed before the
    // current one is looked up.
    Reset();
    S().attached = &world;
    if (!EventSystem::Current())
        S().events = std::make_unique<EventSystem>();
    world.AddPhaseHandler(FramePhase::Input, [] { RunInputPhase(); });
}

void Input::Push(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Turning it off lifts no finger that is already down; it only keeps new ones from starting.
    S().multiTouch = enabled;
}

bool Input::MultiTouchEnabled() {
    return S().multiTouch;
}

// The span views storage that the next input phase or Reset refills, so it must not be kept across
// frames.
std::span<const Touch> Input::Touches() {
    return S().touches;
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range(fmt::format("touch {} of {}", index, TouchCount()));
    return S().touches[static_cast<std::size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) {
    // With no pointer touch, -1 stays -1 and matches nothing, since ids start at 0.
    fingerId = ResolveFinger(fingerId);
    for (const Touch& t : S().touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

int Input::ResolveFinger(int fingerId) {
    return fingerId == -1 ? S().pointerFinger : fingerId;
}

std::span<const Touch> Input::WorldTouches() {
    return S().worldTouches;
}

bool Input::IsOverInterface(int fingerId) {
    const EventSystem* events = EventSystem::Current();
    fingerId = ResolveFinger(fingerId);
    return events && fingerId >= 0 && events->IsOverInterface(fingerId);
}

Vec2 Input::MousePosition() {
    return S().mouse;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && S().button;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().buttonDown;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().buttonUp;
}

bool Input::BackKeyDown() {
    return S().back;
}

Vec3 Input::Acceleration() {
    return S().acceleration;
}

void Input::SetAcceleration(Vec3 acceleration) {
    S().acceleration = acceleration;
}

void Input::Reset() {
    State& s = S();
    // Replacing the whole state also turns multi-touch back on, returns the mouse and acceleration
    // to their defaults and destroys the event system made on attaching.
    s = State{};
}

MW_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

} // namespace Mirrowen::Engine
