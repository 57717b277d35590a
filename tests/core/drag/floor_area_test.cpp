// A room's floor is an area that things stand anywhere on, with an edge below the screen that catches what falls past
// it. A thing that is let fall from a place on that area (as one does coming back to its place) stays there.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/utilities/mw_utilities.hpp"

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

// A thing that fell from a doll's head onto the floor's back edge rests there among the resting things, behind what
// stands in front of it, instead of keeping the layer it was carried on.
TEST_F(FloorArea, AThingOnAnEdgeRestsByItsHeight) {
    auto& edge = Make("Back");
    edge.SetLayer(FloorLayer);
    edge.GetTransform().SetPosition({0, 2.3f, 0});
    edge.Add<Engine::BoxCollider2D>().SetSize({20, 0.05f});
    auto& back = edge.Add<MWPlacementCollider>();
    MWDraggableObject& hat = Toy("Hat", {0, 2.6f});
    MWDraggableObject& doll = Toy("Doll", {1, 0.5f});
    Frames(2);
    hat.UpdateSorting(0, SpriteLayer::S_DRAGGABLE);
    hat.GetTransform().SetParent(&edge.GetTransform(), true);
    back.UpdateOrdering();
    EXPECT_EQ(hat.SortingLayerID(), IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[0]);
    EXPECT_LT(hat.SortingOrder(), MWUtilities::GetOrderByY(doll.Physics()->getLowestPoint().y))
        << "further back, drawn behind";
}

} // namespace
} // namespace Mirrowen::Core::Testing
