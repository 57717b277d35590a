/*
 * Drives a state machine through DraggableDistanceFromPointer by raising the toy's OnPointerHold
 * by hand. Each raise carries a pointer position; the action compares its distance from the toy
 * with the threshold variable and sends one of three events, which the active state then shows.
 */
#include <gtest/gtest.h>

#include "core/machines/draggable_distance_from_pointer.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using namespace Engine;
using DraggableDistance = Mirrowen::Testing::WorldTest;

TEST_F(DraggableDistance, EachHoldFrameSendsHowFarThePointIs) {
    auto& toy = Make("Toy");
    auto& d = toy.Add<MWDraggableObject>();
    auto& o = Make("Watcher");
    // Kept inactive until the action's names and the toy variable are set, so its first state
    // starts with complete data.
    o.SetActive(false);
    auto& m = o.Add<StateMachine>();
    m.states = {{"Watching", {{"Far", "Far"}, {"Near", "Near"}, {"Same", "Same"}}},
                {"Far", {{"Back", "Watching"}}},
                {"Near", {{"Back", "Watching"}}},
                {"Same", {{"Back", "Watching"}}}};
    MachineVariable held{.name = "toy", .kind = VariableKind::Object};
    MachineVariable threshold{.name = "threshold", .kind = VariableKind::Float};
    threshold.number = 1;
    m.variables = {held, threshold};
    auto& a = o.Add<DraggableDistanceFromPointer>();
    a.state = "Watching";
    a.draggable = "toy";
    a.distance = "threshold";
    a.bigger = "Far";
    a.smaller = "Near";
    a.equal = "Same";
    m.SetObject("toy", Ref<Object>(&d));
    o.SetActive(true);
    Frames(1);
    toy.GetTransform().SetPosition({2, 3, 0});

    struct Case {
        float dx;
        const char* equalEvent;
        const char* state;
    };
    // The pointer shares the toy's y of 3, so dx is the whole distance: 1.5 against the threshold
    // 1 gives Far, 0.5 gives Near. 3 - 2 is exactly 1 in float, which makes Same reachable. An
    // empty event name leaves the machine in Watching.
    for (const Case& c : {Case{1.5f, "Same", "Far"}, Case{0.5f, "Same", "Near"}, Case{1.f, "Same", "Same"},
                          Case{1.f, "", "Watching"}}) {
        a.equal = c.equalEvent;
        d.OnPointerHold.Raise(Ref<MWBehaviour>(&d), Vec2{2 + c.dx, 3});
        EXPECT_EQ(m.ActiveStateName(), c.state) << c.dx;
        m.SendEvent("Back");
    }
    // Left: the object's holds no longer reach the machine.
    m.SetState("Far");
    d.OnPointerHold.Raise(Ref<MWBehaviour>(&d), Vec2{2, 3});
    EXPECT_EQ(d.OnPointerHold.Count(), 0u);
}

} // namespace
} // namespace Mirrowen::Core::Testing
