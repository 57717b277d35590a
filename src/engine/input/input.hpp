// Input of the running world: the touches of this frame, the pointer, the back key, how the device is tilted.
//
// Sources (the window, the driver, tests) push raw events at any time between frames; the input phase of the next
// frame turns them into touches. A touch never begins and ends in one frame: a finger that goes down and up between
// two frames is reported as began in one frame and ended in the next. The mouse is reported as a touch too while its
// first button is held; where an operation takes a finger id, -1 means the pointer (ResolveFinger).
//
// At the end of the input phase the interface's event system (the game's own, or one made on attaching) takes the
// touches that come down over a widget; the world reads WorldTouches, which leaves them out.
#pragma once

#include <span>
#include <vector>

#include "engine/input/touch.hpp"

namespace Mirrowen::Engine {

class World;

struct InputEvent {
    enum class Kind : std::uint8_t {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        BackKey
    };
    Kind kind;
    long long finger = 0; // the source's own finger number
    Vec2 position;        // pixels, y up
};

class Input {
public:
    // Joins the world's frame at its input phase. Called once per world; the window and the driver do it.
    static void Attach(World& world);
    static void Push(const InputEvent& event);

    static std::span<const Touch> Touches();
    // Off, only one finger at a time is seen: one that comes down while another is down is left out until it lifts.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
    static int TouchCount();
    static const Touch& GetTouch(int index); // throws when out of range
    // The touch of a finger id this frame, or null. -1 is the pointer.
    static const Touch* FindTouch(int fingerId);
    // This frame's touches that the interface did not take: those that came down over no widget.
    static std::span<const Touch> WorldTouches();
    // Whether the finger (-1: the pointer) is over a widget that takes touches; true already in the frame it
    // comes down, since the interface sees the touches before any hook of the frame.
    static bool IsOverInterface(int fingerId);
    // The finger id a touch operation means: -1 becomes the pointer's touch (or stays -1 when the mouse is up).
    static int ResolveFinger(int fingerId);

    static Vec2 MousePosition();
    // Button 0 only (the first button).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // True in the frame after the back key went down.
    static bool BackKeyDown();
    // The device's acceleration along its own axes, in units of gravity, as its sensor last read it: x to the right
    // and y up the screen, so that a device held upright and tilted to the right reads a positive x. Zero on a
    // machine without the sensor.
    static Vec3 Acceleration();
    // Set by the window from the sensor, and by the driver and tests.
    static void SetAcceleration(Vec3 acceleration);

    // Forgets every finger and queued event (a new world).
    static void Reset();
};

// Sends touches the way a hand would: for the driver and tests. Finger numbers are the caller's own.
class TouchScript {
public:
    static void Down(long long finger, Vec2 pixels) { Input::Push({InputEvent::Kind::FingerDown, finger, pixels}); }
    static void Move(long long finger, Vec2 pixels) { Input::Push({InputEvent::Kind::FingerMove, finger, pixels}); }
    static void Up(long long finger, Vec2 pixels) { Input::Push({InputEvent::Kind::FingerUp, finger, pixels}); }
    static void Cancel(long long finger) { Input::Push({InputEvent::Kind::FingerCancel, finger, {}}); }
    static void Back() { Input::Push({InputEvent::Kind::BackKey, 0, {}}); }
};

} // namespace Mirrowen::Engine
