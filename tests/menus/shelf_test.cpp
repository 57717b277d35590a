// The shelf under the play area with real touches under real frames: figures filed and fetched, groups, delete
// mode, the inner physics of what is on it, and the sliding row.
#include <gtest/gtest.h>

#include "core/objects/mw_share_item.hpp"
#include "core/objects/r_share_item.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/render/sprite_renderer.hpp"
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

TEST_F(Shelf, DeleteModeThrowsAwayOnlyWhatThePlayerPutsOnTheOpenShelf) {
    Core::MWDraggableObject& dropped = Figure("Dropped", {-2, 0.4f});
    Core::MWDraggableObject& parked = Figure("Parked", {2, 0.4f}, "ChildMale");
    const Ref<Engine::SceneObject> droppedRef(&dropped.Owner()), parkedRef(&parked.Owner());
    Frames(2);
    Open(BottomMenu::deleteGroup);
    Place(1, dropped, {-1, -0.5f});
    Frames(2);
    EXPECT_EQ(droppedRef.Get(), nullptr) << "dropped in delete mode";
    // A figure that files itself by its own group, as one leaving the view does, is kept; closing does not leave
    // delete mode, so this holds with the shelf shut too.
    shelf->HideMenu(true);
    shelf->AddObjectToMenu("ChildMale", parked.Owner(), false, true);
    Frames(2);
    ASSERT_NE(parkedRef.Get(), nullptr);
    EXPECT_TRUE(shelf->ContainsObject("ChildMale", parked.Owner()));
    EXPECT_NEAR(parked.WorldPositionX(), shelf->hidePosition.x, 1e-3f) << "parked out of sight, not shown";
    for (const auto& [name, list] : shelf->GetMenuData())
        EXPECT_TRUE(name == "ChildMale" || list.empty()) << name;
}

TEST_F(Shelf, WhatAFigureHoldsRestsWhileItIsOnTheShelfAndIsSimulatedAgainWhenTakenOff) {
    struct Case {
        const char* how;
        void (*takeOff)(BottomMenu&, Engine::SceneObject&);
    };
    const Case cases[] = {
        {"fetched", [](BottomMenu& m, Engine::SceneObject& o) { m.RemoveIfInMenu("ChildFemale", o); }},
        {"taken off before a save", [](BottomMenu& m, Engine::SceneObject& o) { m.RemoveObjectFromMenu("", o); }},
    };
    for (const Case& c : cases) {
        Core::MWDraggableObject& doll = Figure(c.how, {2, 0.4f});
        Core::MWDraggableObject& cup = Toy("Cup", {2, 1}, {}, {}, &doll.Owner());
        Frames(2);
        shelf->AddObjectToMenu("ChildFemale", doll.Owner(), false, true);
        EXPECT_FALSE(cup.Physics()->Simulated()) << c.how;
        EXPECT_TRUE(doll.Physics()->Simulated()) << c.how << ": the figure's own body is the shelf's to move";
        c.takeOff(*shelf, doll.Owner());
        EXPECT_FALSE(shelf->ContainsObjectSlowCheck(doll.Owner())) << c.how;
        EXPECT_TRUE(cup.Physics()->Simulated()) << c.how;
        Engine::DestroyImmediate(doll.Owner());
    }
}

TEST_F(Shelf, GroupsFollowTheFiguresAndTheHiddenGroupIsMadeWhenMissing) {
    Core::MWDraggableObject& girl = Figure("Girl", {-2, 0.4f});
    Core::MWDraggableObject& boy = Figure("Boy", {0, 0.4f}, "ChildMale");
    Core::MWDraggableObject& ghost = Figure("Ghost", {2, 0.4f}, "BabyMale");
    Frames(2);
    ASSERT_FALSE(shelf->GetMenuData().contains(BottomMenu::hiddenGroup));
    shelf->AddCharacterToHiddenMenu(ghost.Owner());
    EXPECT_TRUE(shelf->ContainsObject(BottomMenu::hiddenGroup, ghost.Owner()));
    EXPECT_NEAR(ghost.WorldPositionY(), shelf->hidePosition.y, 1e-3f);

    // Filed in the shown group by mistake, a figure goes to its own group at the next rebuild; the same figure
    // added twice is listed twice until then.
    shelf->SetActiveMenuGroup("ChildFemale");
    shelf->AddObjectToMenu("", girl.Owner(), false, true);
    shelf->AddObjectToMenu("", girl.Owner(), false, true);
    shelf->AddObjectToMenu("", boy.Owner(), false, true);
    EXPECT_EQ(shelf->GetMenuData().at("ChildFemale").size(), 3u);
    Open("ChildMale");
    EXPECT_EQ(shelf->GetMenuData().at("ChildFemale").size(), 1u);
    EXPECT_EQ(shelf->GetMenuData().at("ChildMale").size(), 1u);
    EXPECT_EQ(boy.GetTransform().Parent(), shelf->Row());
    EXPECT_LT(girl.WorldPositionX(), -900) << "the other group is parked";

    // Another kind's button swaps the shown group: the shelf closes, changes and opens again.
    shelf->SwapGroups("ChildFemale");
    Frames(3);
    EXPECT_FALSE(shelf->IsVisible());
    RunFor(1);
    EXPECT_TRUE(shelf->IsVisible());
    EXPECT_EQ(girl.GetTransform().Parent(), shelf->Row());
}

TEST_F(Shelf, AFigureIsRestrictedWhenAReferenceNamesItsShareItem) {
    Core::MWDraggableObject& kept = Figure("Kept", {-2, 0.4f}, "ChildMale");
    Core::MWDraggableObject& free = Figure("Free", {2, 0.4f}, "ChildMale");
    auto& item = kept.Owner().Add<Core::MWShareItem>();
    free.Owner().Add<Core::MWShareItem>();
    Frames(1);
    std::vector<Core::RShareItem> restricted(2);
    restricted[1].SetTarget(&item);
    EXPECT_TRUE(BottomMenu::IsCharacterRestricted(kept.Owner(), restricted));
    EXPECT_FALSE(BottomMenu::IsCharacterRestricted(free.Owner(), restricted));
}

TEST_F(Shelf, WhatClosesTheShelfAndWhatKeepsItShut) {
    Core::MWDraggableObject& cup = Toy("Cup", {3, 0.4f});
    Frames(2);
    const float restY = view->GetTransform().Position().y;
    // A toy in hand: the opening ends at once.
    Carry(1, {3, 0.4f}, {3, 2});
    shelf->ShowMenu();
    Frames(3);
    EXPECT_FALSE(shelf->IsVisible());
    TouchScript::Up(1, Pixel({3, 2}));
    RunFor(1);

    // A touch on the room closes it with the camera gliding back.
    Open("ChildFemale");
    TouchScript::Down(2, Pixel({-3, 2}));
    Frames(1);
    EXPECT_FALSE(shelf->IsVisible());
    EXPECT_TRUE(shelf->IsClosing());
    TouchScript::Up(2, Pixel({-3, 2}));
    RunFor(0.5f);
    EXPECT_FALSE(shelf->IsClosing());
    EXPECT_NEAR(view->GetTransform().Position().y, restY, 1e-3f);

    // Lifting a toy while it is open closes it; so does entering the start room, at once, and there it does not open.
    Open("ChildFemale");
    Carry(1, cup.WorldPosition(), {2, 2});
    Frames(1);
    EXPECT_FALSE(shelf->IsVisible());
    TouchScript::Up(1, Pixel({2, 2}));
    RunFor(1);
    Open("ChildFemale");
    camera->GoToRoom("Porch", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(shelf->IsVisible());
    EXPECT_FALSE(shelf->IsClosing());
    shelf->ShowMenu();
    RunFor(0.5f);
    EXPECT_FALSE(shelf->IsVisible());
}

// Shut, the shelf keeps what it holds below the bottom of the view: two and a half tiles down, or lower for a
// figure taller than that, whether it shuts gliding or at once; open, the tall figure stands on the strip again.
TEST_F(Shelf, AShutShelfShowsNoPartOfAFigureItHoldsHoweverTall) {
    Figure("Short", {-2, 0.4f});
    Core::MWDraggableObject& tall = Figure("Tall", {2, 0.4f});
    auto& picture = Make("Picture", &tall.Owner());
    picture.GetTransform().SetLocalPosition({0, 2, 0});
    picture.Add<Engine::SpriteRenderer>().SetSprite(
        Ref<Engine::Sprite>(Engine::Sprite::Create(Ref<Engine::Texture>(Engine::Texture::Create(100, 400)))));
    const auto top = [&] { return Core::MWUtilities::CalculateBoundsFromRenderers(tall.Owner(), nullptr, {}).yMax(); };
    Frames(2);
    Open("ChildFemale");
    EXPECT_NEAR(shelf->Row()->Position().y, -1, 1e-3f) << "only short figures: the row stands where it always did";
    shelf->HideMenu(true);
    EXPECT_NEAR(shelf->Row()->Position().y, -2.5f, 1e-3f);

    Open("ChildFemale");
    Place(1, tall, {1, -0.5f});
    RunFor(1);
    ASSERT_EQ(tall.GetTransform().Parent(), shelf->Row());
    EXPECT_GT(top(), 0) << "on the open shelf it is seen";
    TouchScript::Down(2, Pixel({-3, 2}));
    Frames(1);
    TouchScript::Up(2, Pixel({-3, 2}));
    RunFor(1);
    EXPECT_FALSE(shelf->IsVisible());
    EXPECT_LT(top(), 0) << "shut gliding, the tall figure's top is below the view";
    Open("ChildFemale");
    EXPECT_NEAR(shelf->Row()->Position().y, -1, 1e-3f) << "it rises with the row";
    shelf->HideMenu(true);
    EXPECT_LT(top(), 0) << "shut at once, the same";
    EXPECT_GT(top(), -0.5f) << "and not further down than it needs";
}

TEST_F(Shelf, TheRowSlidesUnderAFingerKeepsGoingAfterAFlingAndSpringsBackFromItsEnds) {
    for (int i = 0; i < 8; ++i)
        shelf->AddObjectToMenu("ChildFemale", Figure("Doll" + std::to_string(i), {-7.f + 2 * i, 0.4f}).Owner(), false,
                               true);
    Open("ChildFemale");
    const float left = -view->orthographicSize * view->Aspect(), right = -left;
    EXPECT_NEAR(shelf->Width(), 9, 1e-3f) << "eight slots two apart, with half a slot at each end";
    EXPECT_NEAR(shelf->WorldPositionX(), 0, 1e-3f);

    // Between two dolls, on the strip: the finger takes the row with it, one to one while the row covers the view.
    auto swipe = [&](float to, int steps) {
        TouchScript::Down(1, Pixel({0, -0.8f}));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel({to * i / steps, -0.8f}));
            Frames(1);
        }
        TouchScript::Up(1, Pixel({to, -0.8f}));
    };
    swipe(-1, 4);
    EXPECT_NEAR(shelf->WorldPositionX(), -1, 0.05f);
    Frames(1);
    EXPECT_LT(shelf->WorldPositionX(), -1.05f) << "a fling keeps it going";
    RunFor(2);
    EXPECT_EQ(shelf->OffsetX(), 0) << "and dies away";
    EXPECT_GE(shelf->WorldPositionX() + shelf->Width(), right - 0.01f) << "no end inside the view";

    // Pulled far past its end, the row lags the finger and springs back once let go.
    const float before = shelf->WorldPositionX();
    swipe(-6, 12);
    const float pulled = before - shelf->WorldPositionX();
    EXPECT_LT(pulled, 4) << "damped past the end";
    EXPECT_LT(shelf->WorldPositionX() + shelf->Width(), right) << "its end shows";
    RunFor(2);
    EXPECT_NEAR(shelf->WorldPositionX() + shelf->Width(), right, 0.02f) << "sprung back to the view's edge";
    EXPECT_LE(shelf->WorldPositionX() - shelf->WallsWidth(), left) << "the wall strip always covers the view";

    // Come to rest, it is not written again, so that nothing that follows poses is told its figures moved.
    RunFor(5);
    const std::uint32_t resting = shelf->GetTransform().Version();
    const Vec3 at = shelf->GetTransform().Position();
    Frames(10);
    EXPECT_EQ(shelf->GetTransform().Version(), resting);
    EXPECT_EQ(shelf->GetTransform().Position().x, at.x);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
