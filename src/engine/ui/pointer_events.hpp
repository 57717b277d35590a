// What a widget implements to hear touches. A behaviour takes a kind of event by deriving from its handler; the
// event goes to the first object, from the touched widget upward, with an active and enabled handler of that kind.
//
//   class Shelf : public Behaviour, public PointerClickHandler {
//       void WhenPointerClick(const PointerEventData& e) override { ... e.pointerId ... }
//   };
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = -1; // the finger; -1 is the mouse pointer
    Vec2 position;      // pixels, y up
    Vec2 delta;         // since the last event of this pointer
    Vec2 pressPosition;
    Ref<SceneObject> hit; // the widget under the pointer now, if any
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

class PointerDownHandler {
public:
    virtual void WhenPointerDown(const PointerEventData& e) = 0;

protected:
    ~PointerDownHandler() = default;
};

// Goes to the object that took the down, wherever the pointer is lifted.
class PointerUpHandler {
public:
    virtual void WhenPointerUp(const PointerEventData& e) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A down and an up on the same object, without a drag between.
class PointerClickHandler {
public:
    virtual void WhenPointerClick(const PointerEventData& e) = 0;

protected:
    ~PointerClickHandler() = default;
};

// The pointer comes onto an object, and leaves it (also by being lifted).
class PointerEnterHandler {
public:
    virtual void WhenPointerEnter(const PointerEventData& e) = 0;

protected:
    ~PointerEnterHandler() = default;
};
class PointerExitHandler {
public:
    virtual void WhenPointerExit(const PointerEventData& e) = 0;

protected:
    ~PointerExitHandler() = default;
};

// A drag begins once the pointer has moved the event system's threshold from where it went down. It stays with the
// object that began it, wherever that object is moved in the hierarchy, until the pointer is lifted.
class DragHandler {
public:
    virtual void WhenBeginDrag(const PointerEventData&) {}
    virtual void WhenDrag(const PointerEventData& e) = 0;
    virtual void WhenEndDrag(const PointerEventData&) {}

protected:
    ~DragHandler() = default;
};

} // namespace Mirrowen::Engine
