// Hands the frame's touches to the interface before the world sees them.
//
// The input service calls Process with the frame's touches at the start of its input phase, before it picks
// objects in the world, and leaves to the world only the touches for which TookTouch is false. Because that happens
// before any hook of the frame, IsOverInterface already answers in the frame a finger comes down.
//
// Touches are hit-tested against the widgets of canvases whose CanvasHitTester is enabled: overlays first, then by
// sorting order, the widget drawn last on top. Pointer events go to the handlers of pointer_events.hpp.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface_touch.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class SceneObject;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    // The one in use, or null.
    static EventSystem* Current();

    // Pixels a pointer must move from where it went down before a drag begins.
    float dragThreshold = 10;

    void Process(std::span<const InterfaceTouch> touches);

    // Whether the finger (-1: the mouse pointer) was over a widget at this frame's touches.
    bool IsOverInterface(int fingerId) const;
    // Whether a touch belongs to the interface: it came down over a widget. The world ignores it to its end.
    bool TookTouch(int fingerId) const;
    // The topmost widget that takes touches at a screen point, or none; worked out now.
    Ref<SceneObject> Hit(Vec2 screen) const;

private:
    struct Pointer {
        int id = 0;
        Vec2 position, pressPosition;
        Ref<SceneObject> hovered, pressed, clickTarget, dragTarget;
        bool dragging = false, over = false, took = false, lifted = false;
    };
    Pointer* Find(int id);
    const Pointer* Find(int id) const;
    PointerEventData Data(const Pointer& p, Vec2 delta) const;
    void Down(Pointer& p, Ref<SceneObject> hit);
    void Move(Pointer& p, Ref<SceneObject> hit, Vec2 delta);
    void Up(Pointer& p, Ref<SceneObject> hit, bool cancelled);
    void Hover(Pointer& p, Ref<SceneObject> hit);

    std::vector<Pointer> pointers_;
    mutable std::vector<Canvas*> canvases_; // kept for Hit, which runs for every touch of every frame
};

} // namespace Mirrowen::Engine
