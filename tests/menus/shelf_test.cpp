// The shelf under the play area with real touches under real frames: figures filed and fetched, groups, delete
// mode, the inner physics of what is on it, and the sliding row.
#include <gtest/gtest.h>

#include "menus/shelf_fixture.hpp"

namespace Mirrowen::Menus::Testing {

MW_COMPONENT(ShelfFigure, Core::MWBehaviour);

namespace {

using Shelf = ShelfTest;

TEST_F(Shelf, AFigureDroppedOnTheOpenShelfIsFiledAndADragFetchesItBack) {
    Core::MWDraggableObject& doll = Figure("Doll", {2, 0.4f});
    Frames(2);
    const float restY = view->GetTransform().Position().y;
    Open("ChildFemale");
    EXPECT_TRUE(shelf->IsVisible());
    EXPECT_NEAR(view->GetTransform().Position().y, restY - 1, 1e-3f) << "lowered by one wall tile";
    EXPECT_NEAR(shelf->Row()->Position().y, -1, 1e-3f);

    Place(1, doll, {1, -0.5f});
    RunFor(1);
    EXPECT_TRUE(shelf->ContainsObject("ChildFemale", doll.Owner()));
    EXPECT_EQ(doll.GetTransform().Parent(), shelf->Row());
    EXPECT_NEAR(doll.LocalPositionX(), 0, 0.1f) << "glided to within a tenth of the one slot";
    EXPECT_NEAR(doll.LocalPositionY(), 0.5f, 0.1f) << "standing on its own offset";
    EXPECT_TRUE(shelf->IsVisible()) << "a figure in hand never closes the shelf";

    const Vec2 on = doll.WorldPosition();
    Carry(1, on, {3, 2}, 10);
    Frames(5);
    TouchScript::Up(1, Pixel({3, 2}));
    RunFor(1.5f);
    EXPECT_FALSE(shelf->ContainsObjectSlowCheck(doll.Owner()));
    EXPECT_NE(doll.GetTransform().Parent(), shelf->Row());
    EXPECT_GT(doll.WorldPositionY(), 0) << "back on the floor";
}

} // namespace
} // namespace Mirrowen::Menus::Testing
