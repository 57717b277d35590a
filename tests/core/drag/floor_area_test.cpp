// A room's floor is an area that things stand anywhere on, with an edge below the screen that catches what falls past
// it. A thing that is let fall from a place on that area (as one does coming back to its place) stays there.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/objects/character_marks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core::Testing {

// What makes a carried thing a doll, as the character controller does.
class DollMark : public MWBehaviour, public ICharacterMark {};
MW_COMPONENT(DollMark, MWBehaviour);

namespace {

struct FloorArea : DragTest {
    // The floor of a room: an area from `from` up to y 2.3, where things stand anywhere, with a ledge at its back.
    Engine::SceneObject& Area(float from = 0, bool ledge = true) {
        auto& area = Make("Area");
        area.SetLayer(FloorLayer);
        area.GetTransform().SetPosition({0, (from + 2.3f) / 2, 0});
        auto& box = area.Add<Engine::BoxCollider2D>();
        box.SetSize({20, 2.3f - from});
        box.SetIsTrigger(true);
        area.Add<MWPlacementCollider>();
        if (!ledge)
            return area;
        auto& back = Make("Back");
        back.SetLayer(FloorLayer);
        back.GetTransform().SetPosition({0, 2.3f, 0});
        back.Add<Engine::BoxCollider2D>().SetSize({20, 0.05f});
        back.Add<MWPlacementCollider>();
        return area;
    }
    // A doll three units tall standing on the area at `at`, with a place on its head that holds a cap.
    MWDraggableObject& Figure(Vec2 at) {
        MWDraggableObject& figure = Toy("Figure", at, {}, [](Engine::SceneObject& o, MWDraggableObject&) {
            o.Add<DollMark>();
            auto* trigger = o.GetAll<Engine::BoxCollider2D>()[1].Get();
            trigger->SetSize({1, 3});
            trigger->SetOffset({0, 1.5f});
        });
        MWSocket& head = Socket(at + Vec2{0, 2.8f}, "Head", 1, &figure.Owner());
        head.RemoveIfDraggableIsBigger = false;
        MWDraggableObject& cap = Toy("Cap", at + Vec2{0, 2.8f}, {"Head"});
        Frames(2);
        figure.BeginDrop();
        Frames(2);
        EXPECT_TRUE(head.Receive(cap));
        cap.Physics()->SupportCollider()->SetEnabled(false); // worn, as clothes are, with no foot of its own
        Frames(2);
        EXPECT_EQ(&cap.StandingHolder(), &figure) << "the cap stands where the figure stands";
        return figure;
    }
    static float Bottom(MWDraggableObject& d) { return d.Physics()->SupportCollider()->GetBounds().Min().y; }
    // Carries the thing there and holds it still long enough that letting go drops it.
    void LetGoAt(MWDraggableObject& thing, Vec2 to) {
        Carry(1, thing.WorldPosition(), to, 12);
        Frames(30);
        TouchScript::Up(1, Pixel(to));
        Frames(1);
    }
};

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

// Let go high over a figure, over the figure itself or over the cap it wears, a thing falls past the floor's back
// ledge, which lies behind the figure, to the floor just in front of the figure's feet, drawn in front of it.
TEST_F(FloorArea, AThingLetGoOverAFigureFallsToTheFloorInFrontOfIt) {
    auto& area = Area();
    MWDraggableObject& figure = Figure({0, 0.8f});
    const float feet = Bottom(figure);
    for (const Vec2 over : {Vec2{0, 2}, Vec2{0, 3.1f}}) {
        SCOPED_TRACE(over.y);
        MWDraggableObject& toy = Toy("Toy", {3, 0.5f});
        Frames(2);
        toy.BeginDrop();
        Frames(2);
        LetGoAt(toy, over);
        RunFor(1.5f);
        EXPECT_LT(Bottom(toy), feet) << "it lies behind the figure";
        EXPECT_GT(Bottom(toy), feet - 0.1f) << "it fell past the figure's feet";
        EXPECT_EQ(toy.GetTransform().Parent(), &area.GetTransform());
        EXPECT_GT(toy.SortingOrder(), figure.SortingOrder()) << "drawn behind the figure";
        Engine::Destroy(toy.Owner());
        Frames(1);
    }
}

// A figure standing below the menu line has no feet to fall to: a thing let go over it, above the floor's area,
// still falls through the area to the floor below, rather than hanging where it was let go.
TEST_F(FloorArea, AThingLetGoOverAFigureBelowTheMenuLineStillFalls) {
    Area(-1, false);
    Figure({0, -0.5f});
    MWDraggableObject& toy = Toy("Toy", {3, 0.5f});
    Frames(2);
    LetGoAt(toy, {0.6f, 2.6f});
    RunFor(1.5f);
    EXPECT_NEAR(Bottom(toy), 0.1f, 0.05f) << "it did not come down onto the floor";
}

} // namespace
} // namespace Mirrowen::Core::Testing
