/*
 * Checks how visibility is decided and passed on. Handles are counted by a control, which works
 * out one state and applies it to a controller; the controller switches an object or a canvas and
 * tells its listeners. Further tests wait for a state frame by frame, and link controls and panels
 * through counters shared as assets, where holding a handle in one place hides or shows something
 * in another.
 */
#include <gtest/gtest.h>

#include "core/visibility/visibility_controller.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::SceneObject;

struct Visibility : Mirrowen::Testing::WorldTest {
    // A panel object with an object controller and a counted control; the panel's own active flag is the state.
    RefCountedVisibilityControl& Panel(bool visibleByDefault) {
        SceneObject& o = Make("Panel");
        // Off from the beginning, so a panel visible by default has to be switched on by the
        // control.
        o.SetActive(false);
        o.Add<GameObjectVisibilityController>();
        SceneObject& holder = Make("Control");
        // Kept inactive while its fields are set, so that the control wakes with its default and
        // its target in place.
        holder.SetActive(false);
        auto& control = holder.Add<RefCountedVisibilityControl>();
        control._visibleByDefault = visibleByDefault;
        control._controllerGameObject = Ref<SceneObject>(&o);
        control.Owner().SetActive(true);
        Frames(1);
        return control;
    }
};

TEST_F(Visibility, AHideHandleWinsOverShowHandlesAndTheDefault) {
    for (bool byDefault : {false, true}) {
        RefCountedVisibilityControl& panel = Panel(byDefault);
        EXPECT_EQ(panel.IsVisible(), byDefault) << "at start";
        RefCounter::Handle show = panel.GetShowHandle();
        EXPECT_TRUE(panel.IsVisible());
        RefCounter::Handle hide = panel.GetHideHandle();
        EXPECT_FALSE(panel.IsVisible()) << "hide and show held";
        // The show handle is still held, so the panel comes back even where the default is hidden.
        hide.Dispose();
        EXPECT_TRUE(panel.IsVisible());
        show.Dispose();
        EXPECT_EQ(panel.IsVisible(), byDefault) << "nothing held";
    }
}

TEST_F(Visibility, ControllersTellOnlyOfRealChangesAndCanvasListenersCannotFailTheCaller) {
    SceneObject& o = Make("Canvas");
    auto& canvas = o.Add<Engine::Canvas>();
    auto& hits = o.Add<Engine::CanvasHitTester>();
    auto& c = o.Add<CanvasVisibilityController>();
    auto& plain = Make("Plain").Add<GameObjectVisibilityController>();
    int told = 0;
    c.VisibleStateChanged().Add(nullptr, [&](IVisibilityController*) { ++told; });
    // Placed between two good listeners, so the count shows whether the one after it is still
    // reached.
    c.VisibleStateChanged().Add(nullptr, [&](IVisibilityController*) { throw std::runtime_error("listener"); });
    c.VisibleStateChanged().Add(nullptr, [&](IVisibilityController*) { ++told; });
    plain.VisibleStateChanged().Add(nullptr, [&](IVisibilityController*) { ++told; });
    AllowError("listener");
    EXPECT_EQ(c.State(), VisiblityState::Visible);
    // Both are visible already, so neither call is a change and nothing is told.
    c.SetVisible(true);
    plain.SetVisible(true);
    EXPECT_EQ(told, 0);
    c.SetVisible(false);
    EXPECT_EQ(told, 2) << "both good listeners, after the failing one";
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_FALSE(hits.Enabled());
    EXPECT_EQ(c.State(), VisiblityState::Invisible);
    plain.SetVisible(false);
    EXPECT_EQ(told, 3);
    // This goes past the controller, whose state must still be right.
    plain.Owner().SetActive(true);
    EXPECT_EQ(plain.State(), VisiblityState::Visible) << "read from the flag, however it was set";
}

TEST_F(Visibility, WaitingForAStatePollsEachFrameAndEndsCancelledWithItsToken) {
    auto& plain = Make("Plain").Add<GameObjectVisibilityController>();
    Engine::CancellationSource gone;
    gone.Cancel();
    auto done = VisiblilityControllerExtensions::WaitStateAsync(plain, VisiblityState::Visible, gone.Token());
    // The state is compared before the token is looked at, so a wait that is already fulfilled
    // succeeds even with a cancelled token.
    EXPECT_TRUE(done.IsDone() && !done.IsCancelled()) << "already there, whatever the token";

    auto closed = VisiblilityControllerExtensions::WaitStateAsync(plain, VisiblityState::Invisible);
    Frames(2);
    EXPECT_FALSE(closed.IsDone());
    plain.SetVisible(false);
    // The change itself doesn't finish the wait; the poll of the next frame does. The same holds
    // for the cancelled token below.
    Frames(1);
    EXPECT_TRUE(closed.IsDone() && !closed.IsFailed());

    Engine::CancellationSource cancel;
    auto waiting = VisiblilityControllerExtensions::WaitStateAsync(plain, VisiblityState::Visible, cancel.Token());
    Frames(1);
    cancel.Cancel();
    Frames(1);
    EXPECT_TRUE(waiting.IsCancelled());
}

TEST_F(Visibility, SharedCountersDriveAControlAndAVisiblePanelHoldsEachCounterOnce) {
    RefCountedVisibilityControl& panel = Panel(true);
    auto* busy = new ScriptableHandle();
    RefCounter::Handle early = busy->GetHandle();
    auto& hider = Make("Hider").Add<VisibilityControlBehaviour>();
    hider._visibilityControl = Ref<RefCountedVisibilityControl>(&panel);
    hider._handles = {Ref<ScriptableHandle>(busy)};
    Frames(1);
    EXPECT_TRUE(panel.IsVisible()) << "counters held before the start change nothing until they change";
    // The count goes from 1 to 2, and this first change after the start makes the hider take the
    // counter into account.
    RefCounter::Handle more = busy->GetHandle();
    EXPECT_FALSE(panel.IsVisible());
    early.Dispose();
    more.Dispose();
    // Both handles have to be gone, the early one included, before the counter is back at 0.
    EXPECT_TRUE(panel.IsVisible());

    auto* up = new ScriptableHandle();
    SceneObject& o = Make("Dialog");
    o.SetActive(false);
    auto& dialog = o.Add<GameObjectVisibilityController>();
    auto& holder = o.Add<VisibilityControllerGetHandle>();
    // The same counter is listed twice, yet the dialog adds only 1 to it while it is visible.
    holder._showCounters = {Ref<ScriptableHandle>(up), Ref<ScriptableHandle>(up)};
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(up->Counter().RefCount(), 1u);
    dialog.SetVisible(false);
    // Hiding the dialog gives its handle back at once, with no frame in between.
    EXPECT_EQ(up->Counter().RefCount(), 0u);
    // The objects that use the counters go first, then the counters, which the test created
    // itself.
    Engine::DestroyImmediate(hider.Owner());
    Engine::DestroyImmediate(o);
    Engine::DestroyImmediate(*busy);
    Engine::DestroyImmediate(*up);
}

} // namespace
} // namespace Mirrowen::Core
