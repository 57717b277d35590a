// A room's floor is an area that things stand anywhere on, with an edge below the screen that catches what falls past
// it. A thing that is let fall from a place on that area (as one does coming back to its place) stays there.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"

namespace Mirrowen::Core::Testing {
namespace {

struct FloorArea : DragTest {};

TEST_F(FloorArea, AThingDroppedOnTheAreaStandsWhereItIs) {
    auto& area = Make("Area");
    area.SetLayer(FloorLayer);
    area.GetTransform().SetPosition({0, 2, 0});
    auto& box = area.Add<Engine::BoxCollider2D>();
    box.SetSize({20, 2});
    box.SetIsTrigger(true);
    area.Add<MWPlacementCollider>();
    Frames(1);

    MWDraggableObject& toy = Toy("Toy", {0, 2.5f});
    Frames(2);
    const float foot = toy.Physics()->getLowestPoint().y;
    toy.BeginDrop();
    RunFor(2);
    EXPECT_NEAR(toy.Physics()->getLowestPoint().y, foot, 0.01f) << "it did not fall through to the floor below";
    EXPECT_EQ(toy.GetTransform().Parent(), &area.GetTransform());
}

} // namespace
} // namespace Mirrowen::Core::Testing
