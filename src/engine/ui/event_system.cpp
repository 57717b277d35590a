/*
 * Turns the frame's touches into pointer events for widgets. Process finds the widget under each
 * touch, keeps one Pointer per finger from frame to frame and passes it to Down, Move or Up, with
 * Hover reporting what is entered and left. Events go to the nearest object upward that has a
 * handler of the kind. A lifted pointer stays until the next Process, so IsOverInterface and
 * TookTouch can still answer for it.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

namespace {
EventSystem* currentEventSystem = nullptr;

// Every active and enabled handler of a kind on one object.
template <class H>
std::vector<H*> HandlersOn(const SceneObject& o) {
    // The list is complete before a handler is called, so components added by a handler do not
    // hear the event under way.
    std::vector<H*> out;
    for (Component* c : o.Components()) {
        auto* h = ComponentAs<H>(c);
        if (!h || c->IsDestroyed())
            continue;
        if (auto* b = ComponentAs<Behaviour>(c); b && !b->IsActiveAndEnabled())
            continue;
        out.push_back(h);
    }
    return out;
}

// The first object from this one upward with a handler of the kind.
template <class H>
Ref<SceneObject> HandlerAbove(const Ref<SceneObject>& from) {
    // An object whose handlers are all disabled or destroyed is passed over, and the event goes to
    // the next one up.
    for (const Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<H>(t->Owner()).empty())
            return Ref<SceneObject>(&t->Owner());
    return {};
}

template <class H, class F>
void Send(const Ref<SceneObject>& target, F&& f) {
    if (!target)
        return;
    for (H* h : HandlersOn<H>(*target))
        Guarded(dynamic_cast<Object*>(h), "pointer event", [&] { f(*h); });
}
} // namespace

EventSystem::EventSystem() {
    currentEventSystem = this;
}

EventSystem::~EventSystem() {
    // With two systems the one made last is current; destroying the older must not clear it.
    if (currentEventSystem == this)
        currentEventSystem = nullptr;
}

EventSystem* EventSystem::Current() {
    return currentEventSystem;
}

Ref<SceneObject> EventSystem::Hit(Vec2 screen) const {
    Canvas::InTouchOrder(canvases_);
    // A canvas destroyed by a handler of a test before it is passed by.
    const std::uint64_t changes = Canvas::Changes();
    for (Canvas* canvas : canvases_) {
        // The count is compared first, so canvases are asked only after something has changed
        // during this search.
        if (Canvas::Changes() != changes && canvas->IsDestroyed())
            continue;
        if (Graphic* top = canvas->TakerAt(screen))
            return Ref<SceneObject>(&top->Owner());
    }
    return {};
}

// The result holds only until pointers_ grows or is erased from.
EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id)
            return &p;
    return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
    return const_cast<EventSystem*>(this)->Find(id);
}

bool EventSystem::IsOverInterface(int fingerId) const {
    const Pointer* p = Find(fingerId);
    return p && p->over;
}

bool EventSystem::TookTouch(int fingerId) const {
    const Pointer* p = Find(fingerId);
    // Set when the finger comes down and not changed by later moves: a finger that slides off a
    // button gives false for IsOverInterface but still true here.
    return p && p->took;
}

PointerEventData EventSystem::Data(const Pointer& p, Vec2 delta) const {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.hit = p.hovered;
    e.pressed = p.pressed;
    e.dragged = p.dragging ? p.dragTarget : Ref<SceneObject>();
    return e;
}

void EventSystem::Process(std::span<const InterfaceTouch> touches) {
    // Pointers lifted in the last frame are forgotten now.
    std::erase_if(pointers_, [](const Pointer& p) { return p.lifted; });
    Canvas::RefreshAll();
    for (const InterfaceTouch& t : touches) {
        // Worked out for each touch in turn, because handlers called for an earlier touch may have
        // changed the widgets.
        const Ref<SceneObject> hit = Hit(t.position);
        Pointer* p = Find(t.fingerId);
        // Older lifted pointers were erased above, so this finger was lifted earlier in this same
        // call, and what still comes for it is dropped unless it begins anew.
        if (p && p->lifted && t.phase != InterfaceTouch::Phase::Began)
            continue;
        if (p && t.phase == InterfaceTouch::Phase::Began) {
            // A finger that begins again without having ended is first released as cancelled, so
            // its old press gives no click.
            if (!p->lifted)
                Up(*p, hit, true);
            std::erase_if(pointers_, [&](const Pointer& q) { return q.id == t.fingerId; });
            p = nullptr;
        }
        if (!p) {
            // An unknown finger that is already ending is ignored; in another phase it is treated
            // as coming down now.
            if (t.phase == InterfaceTouch::Phase::Ended || t.phase == InterfaceTouch::Phase::Cancelled)
                continue;
            pointers_.push_back({.id = t.fingerId, .position = t.position, .pressPosition = t.position});
            p = &pointers_.back();
            // Set before Hover and Down, so handlers that ask about this finger already get the
            // answer.
            p->over = p->took = static_cast<bool>(hit);
            Hover(*p, hit);
            Down(*p, hit);
            continue;
        }
        const Vec2 delta = t.position - p->position;
        p->position = t.position;
        p->over = static_cast<bool>(hit);
        if (t.phase == InterfaceTouch::Phase::Ended || t.phase == InterfaceTouch::Phase::Cancelled)
            Up(*p, hit, t.phase == InterfaceTouch::Phase::Cancelled);
        else
            Move(*p, hit, delta);
    }
}

void EventSystem::Hover(Pointer& p, Ref<SceneObject> hit) {
    const Ref<SceneObject> old = p.hovered;
    p.hovered = hit;
    const Ref<SceneObject> oldExit = HandlerAbove<PointerExitHandler>(old);
    // Handlers are compared, not widgets: moving between two children without handlers of their
    // own, under one panel that has them, sends neither exit nor enter.
    if (oldExit && !(oldExit == HandlerAbove<PointerExitHandler>(hit))) {
        const PointerEventData e = Data(p, {});
        Send<PointerExitHandler>(oldExit, [&](PointerExitHandler& h) { h.WhenPointerExit(e); });
    }
    const Ref<SceneObject> newEnter = HandlerAbove<PointerEnterHandler>(hit);
    if (newEnter && !(newEnter == HandlerAbove<PointerEnterHandler>(old))) {
        const PointerEventData e = Data(p, {});
        Send<PointerEnterHandler>(newEnter, [&](PointerEnterHandler& h) { h.WhenPointerEnter(e); });
    }
}

void EventSystem::Down(Pointer& p, Ref<SceneObject> hit) {
    // The targets are fixed here for the whole press, wherever the finger goes afterwards.
    p.clickTarget = HandlerAbove<PointerClickHandler>(hit);
    p.dragTarget = HandlerAbove<DragHandler>(hit);
    p.pressed = HandlerAbove<PointerDownHandler>(hit);
    const PointerEventData e = Data(p, {});
    Send<PointerDownHandler>(p.pressed, [&](PointerDownHandler& h) { h.WhenPointerDown(e); });
    // Without a down handler the click target counts as pressed, so later events name it and its
    // up handlers hear the release.
    if (!p.pressed)
        p.pressed = p.clickTarget;
}

void EventSystem::Move(Pointer& p, Ref<SceneObject> hit, Vec2 delta) {
    Hover(p, hit);
    // With a threshold of 10, two steps of (3, 4) reach distance 10 and begin the drag. The delta
    // sent is the last step, (3, 4), and WhenDrag follows at once with the same one.
    if (!p.dragging && p.dragTarget && Distance(p.position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        const PointerEventData e = Data(p, delta);
        Send<DragHandler>(p.dragTarget, [&](DragHandler& h) { h.WhenBeginDrag(e); });
    }
    if (p.dragging && delta.SqrMagnitude() > 0) {
        const PointerEventData e = Data(p, delta);
        Send<DragHandler>(p.dragTarget, [&](DragHandler& h) { h.WhenDrag(e); });
    }
}

void EventSystem::Up(Pointer& p, Ref<SceneObject> hit, bool cancelled) {
    // Taken before the state is cleared, so the up, click and end-drag handlers still learn what
    // was pressed and dragged.
    const PointerEventData e = Data(p, {});
    Send<PointerUpHandler>(p.pressed, [&](PointerUpHandler& h) { h.WhenPointerUp(e); });
    // A click needs a release over the same click handler as the press, and no drag in between,
    // even one that came back to its start.
    if (!cancelled && !p.dragging && p.clickTarget && p.clickTarget == HandlerAbove<PointerClickHandler>(hit))
        Send<PointerClickHandler>(p.clickTarget, [&](PointerClickHandler& h) { h.WhenPointerClick(e); });
    if (p.dragging)
        Send<DragHandler>(p.dragTarget, [&](DragHandler& h) { h.WhenEndDrag(e); });
    p.dragging = false;
    // An empty hit sends the exit event. It comes before the targets are cleared, so that event
    // still names the pressed object.
    Hover(p, {});
    p.pressed = p.clickTarget = p.dragTarget = {};
    // Kept to the next frame's touches, so that questions about it still have answers in this frame.
    p.lifted = true;
}

} // namespace Mirrowen::Engine
