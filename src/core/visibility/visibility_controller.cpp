/*
 * Drives whether something is shown, and links that to shared counts in both directions. Changes
 * to a control's hide and show counts run Refresh, which works out one yes or no and passes it to
 * the controller through SetVisible; the controller raises its event only on a real change. One
 * listener turns held shared counters into a single handle on such a control, and the other turns
 * a controller's visibility into handles on shared counters. Controllers are found by interface
 * among an object's components, once, when the user of the controller is created or started.
 */
#include "core/visibility/visibility_controller.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(CanvasVisibilityController, Engine::Behaviour, _canvas);
MW_COMPONENT(GameObjectVisibilityController, Engine::Behaviour);
MW_COMPONENT(RefCountedVisibilityControl, Engine::Behaviour, _visibleByDefault, _controllerGameObject);
MW_COMPONENT(VisibilityControlBehaviour, Engine::Behaviour, _visibilityControl, _handles, Action);
MW_COMPONENT(VisibilityControllerGetHandle, Engine::Behaviour, _showCounters);

namespace {

// Gives the first component that implements the interface, in component order, so a second
// controller on the same object is passed over. The result is empty when there is none.
Ref<Engine::Component> ControllerOn(const Engine::SceneObject& o) {
    for (Engine::Component* c : o.Components())
        if (Engine::ComponentAs<IVisibilityController>(c))
            return Ref<Engine::Component>(c);
    return {};
}

// The interface is no base of Component, so the stored reference has to be cast across at each
// use; an empty reference gives null.
IVisibilityController* AsController(const Ref<Engine::Component>& c) {
    return c ? dynamic_cast<IVisibilityController*>(c.Get()) : nullptr;
}

} // namespace

bool VisiblilityControllerExtensions::IsVisible(const IVisibilityController& controller) {
    const VisiblityState s = controller.State();
    return s == VisiblityState::Visible || s == VisiblityState::BecomingVisible;
}

Engine::Task<> VisiblilityControllerExtensions::WaitStateAsync(IVisibilityController& controller, VisiblityState state,
                                                               Engine::CancellationToken token) {
    // The state is sampled, so one that is entered and left between two frames goes unnoticed. The
    // controller is held by reference and has to outlive the wait.
    while (controller.State() != state)
        co_await Engine::NextFrame();
    (void)token; // the engine ends the wait cancelled once the token is
}

// The canvas.

void CanvasVisibilityController::WhenCreated() {
    _raycaster = Get<Engine::CanvasHitTester>();
    Ref<Engine::Canvas> canvas = Canvas();
    // A missing canvas counts as hidden. The starting state is read from the canvas, the hit
    // tester is made to match it, and no event is raised.
    const bool on = canvas && canvas->Enabled();
    state_ = on ? VisiblityState::Visible : VisiblityState::Invisible;
    if (_raycaster)
        _raycaster->SetEnabled(on);
}

Ref<Engine::Canvas> CanvasVisibilityController::Canvas() {
    if (!_canvas)
        _canvas = Get<Engine::Canvas>();
    return _canvas;
}

void CanvasVisibilityController::SetVisible(bool visible) {
    Ref<Engine::Canvas> canvas = Canvas();
    // The canvas's own flag decides whether there is anything to do, so asking twice for the same
    // visibility raises one event.
    if (!canvas || visible == canvas->Enabled())
        return;
    canvas->SetEnabled(visible);
    if (_raycaster)
        _raycaster->SetEnabled(visible);
    // Set before the event goes out, so that a listener asking for State() gets the new value.
    state_ = visible ? VisiblityState::Visible : VisiblityState::Invisible;
    // The engine runs each listener in its own guard and logs a failure: whoever changed it is not failed.
    visibleStateChanged.Raise(this);
}

// The object.

VisiblityState GameObjectVisibilityController::State() const {
    return Owner().ActiveSelf() ? VisiblityState::Visible : VisiblityState::Invisible;
}

void GameObjectVisibilityController::SetVisible(bool visible) {
    if (visible == Owner().ActiveSelf())
        return;
    Owner().SetActive(visible);
    visibleStateChanged.Raise(this);
}

// Counted visibility.

void RefCountedVisibilityControl::WhenCreated() {
    _controller = ControllerOn(_controllerGameObject ? *_controllerGameObject : Owner());
    if (!_controller) {
        Engine::LogError("Could not get IVisibilityController");
        return;
    }
    // Connected only once a controller is found. Either counter leads to the same Refresh, which
    // reads both again.
    _hideCounter.CountChanged.Add<&RefCountedVisibilityControl::CountChanged>(this);
    _showCounter.CountChanged.Add<&RefCountedVisibilityControl::CountChanged>(this);
}

IVisibilityController* RefCountedVisibilityControl::UsedController() const {
    return AsController(_controller);
}

// Without a controller the scene is broken; that was logged at creation, and nothing is driven.
void RefCountedVisibilityControl::Refresh() {
    // With two show handles and one hide handle this asks for false; once the hide handle goes, it
    // asks for true. With no handles at all, _visibleByDefault decides.
    if (IVisibilityController* c = UsedController())
        c->SetVisible((_showCounter.RefCount() > 0 || _visibleByDefault) && _hideCounter.RefCount() == 0);
}

bool RefCountedVisibilityControl::IsVisible() const {
    // Asks the controller and not the counts, so a change made on the controller directly shows
    // here too.
    const IVisibilityController* c = UsedController();
    return c && VisiblilityControllerExtensions::IsVisible(*c);
}

// Holding a control while shared counters are held.

void VisibilityControlBehaviour::WhenStarted() {
    for (const Ref<ScriptableHandle>& h : _handles)
        if (h)
            h->Counter().CountChanged.Add<&VisibilityControlBehaviour::React>(this);
}

// Departing, it hears no more counts, so letting go of its handle cannot make it take one again.
void VisibilityControlBehaviour::WhenDestroyed() {
    _handle.Dispose();
}

// The arguments are ignored because one counter cannot decide alone: with counts of 1 and 1, the
// first falling to 0 still leaves held true.
void VisibilityControlBehaviour::React(RefCounter*, std::uint32_t) {
    bool held = false;
    for (const Ref<ScriptableHandle>& h : _handles)
        held = held || (h && h->Counter().RefCount() != 0);
    SetVisibility(held);
}

void VisibilityControlBehaviour::SetVisibility(bool held) {
    if (!held) {
        _handle.Dispose();
        return;
    }
    // At most one handle is held, however many counters rise, so the single Dispose above is
    // enough to let go.
    if (_handle.IsHeld() || !_visibilityControl)
        return;
    switch (Action) {
    case VisAction::Hide:
        _handle = _visibilityControl->GetHideHandle();
        return;
    case VisAction::Show:
        _handle = _visibilityControl->GetShowHandle();
        return;
    }
    throw std::out_of_range("VisibilityControlBehaviour: unknown action");
}

// Holding shared counters while visible.

IVisibilityController* VisibilityControllerGetHandle::UsedController() const {
    return AsController(_controller);
}

void VisibilityControllerGetHandle::WhenStarted() {
    _controller = ControllerOn(Owner());
    IVisibilityController* c = UsedController();
    if (!c) {
        Engine::LogError("Could not get IVisibilityController");
        return;
    }
    c->VisibleStateChanged().Add<&VisibilityControllerGetHandle::React>(this);
    // The event tells only of changes, so a controller that is visible already is handled by a
    // direct call.
    if (VisiblilityControllerExtensions::IsVisible(*c))
        React(c);
}

void VisibilityControllerGetHandle::WhenDestroyed() {
    _uniqueHandleList.DisposeHandles();
}

void VisibilityControllerGetHandle::React(IVisibilityController* controller) {
    if (!VisiblilityControllerExtensions::IsVisible(*controller)) {
        _uniqueHandleList.DisposeHandles();
        return;
    }
    for (const Ref<ScriptableHandle>& h : _showCounters)
        if (h)
            _uniqueHandleList.Add(h->Counter());
}

} // namespace Mirrowen::Core
