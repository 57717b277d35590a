// Showing and hiding a panel or an object through one interface, whatever it is made of, and counting who wants it
// shown or hidden. Controllers here only report Visible and Invisible; the two transition states exist for
// controllers that animate, and count as visible and invisible respectively.
#pragma once

#include <vector>

#include "core/handles/ref_counter.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Core {

using Engine::Ref;

enum class VisiblityState { Visible, BecomingVisible, Invisible, BecomingInvisible };

class IVisibilityController {
public:
    using StateChanged = Engine::Event<IVisibilityController*>;
    virtual ~IVisibilityController() = default;
    virtual VisiblityState State() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // Raised by SetVisible when the state changed, with the controller.
    virtual StateChanged& VisibleStateChanged() = 0;
};

namespace VisiblilityControllerExtensions {
bool IsVisible(const IVisibilityController& controller);
// Completes once the controller is in the state, polling once a frame; ends cancelled when the token is. A controller
// already in the state gives a completed task, whatever the token says.
Engine::Task<> WaitStateAsync(IVisibilityController& controller, VisiblityState state,
                              Engine::CancellationToken token = {});
} // namespace VisiblilityControllerExtensions

// Shows and hides an interface canvas, switching its touches with it.
class CanvasVisibilityController : public Engine::Behaviour, public IVisibilityController {
public:
    Ref<Engine::Canvas> _canvas; // found on the object when empty
    IVisibilityController::StateChanged visibleStateChanged;

    VisiblityState State() const override { return state_; }
    void SetVisible(bool visible) override;
    StateChanged& VisibleStateChanged() override { return visibleStateChanged; }
    Ref<Engine::Canvas> Canvas();

protected:
    void WhenCreated() override;

private:
    Ref<Engine::CanvasHitTester> _raycaster;
    VisiblityState state_ = VisiblityState::Invisible;
};

// Shows and hides its own object; the state is the object's own active flag, however it was set.
class GameObjectVisibilityController : public Engine::Behaviour, public IVisibilityController {
public:
    IVisibilityController::StateChanged visibleStateChanged;

    VisiblityState State() const override;
    void SetVisible(bool visible) override;
    StateChanged& VisibleStateChanged() override { return visibleStateChanged; }
};

// Visible while anybody holds a show handle (or by default) and nobody holds a hide handle: a hide always wins. The
// controller is driven at start and at every count change, and left alone between them.
class RefCountedVisibilityControl : public Engine::Behaviour {
public:
    bool _visibleByDefault = false;
    Ref<Engine::SceneObject> _controllerGameObject; // whose controller is driven; empty: this object's

    [[nodiscard]] RefCounter::Handle GetHideHandle() { return _hideCounter.GetHandle(); }
    [[nodiscard]] RefCounter::Handle GetShowHandle() { return _showCounter.GetHandle(); }
    bool IsVisible() const;
    RefCounter& HideCounter() { return _hideCounter; }
    RefCounter& ShowCounter() { return _showCounter; }
    IVisibilityController* UsedController() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override { Refresh(); }

private:
    void Refresh();
    void CountChanged(RefCounter*, std::uint32_t) { Refresh(); }
    RefCounter _hideCounter, _showCounter;
    Ref<Engine::Component> _controller;
};

enum class VisAction { Hide, Show };

// Holds a hide (or show) handle on a control while any of a set of shared counters is held. It first reacts at the
// next count change after it started.
class VisibilityControlBehaviour : public Engine::Behaviour {
public:
    Ref<RefCountedVisibilityControl> _visibilityControl;
    std::vector<Ref<ScriptableHandle>> _handles;
    VisAction Action = VisAction::Hide;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void React(RefCounter*, std::uint32_t);
    void SetVisibility(bool held);
    RefCounter::Handle _handle;
};

// Holds one handle on each listed shared counter while the controller on its object is visible.
class VisibilityControllerGetHandle : public Engine::Behaviour {
public:
    std::vector<Ref<ScriptableHandle>> _showCounters;
    IVisibilityController* UsedController() const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void React(IVisibilityController* controller);
    Ref<Engine::Component> _controller;
    UniqueHandleList _uniqueHandleList{0};
};

} // namespace Mirrowen::Core
