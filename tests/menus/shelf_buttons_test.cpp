// The shelf's buttons on the interface, pressed by real touches.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/shelf/shelf_buttons.hpp"
#include "menus/shelf_fixture.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

// Presses the shelf's buttons and follows which group the shelf shows and whether it is open. The
// arrow and the bin get real touches through a canvas laid over the shelf fixture's scene, while
// the doll button is clicked by a direct call and needs no place on the canvas. Both tests are one
// long sequence, in which each press depends on the state the one before it left.
struct ShelfButtons : ShelfTest {
    Engine::EventSystem events;

    ShelfButtons() {
        Engine::Canvas::SetScreen({.size = {1280, 720}});
        auto& canvas = Make("Buttons");
        canvas.Add<Engine::Canvas>();
        canvas.Add<Engine::CanvasHitTester>();
        Button<ShelfToggleButton>(canvas, "Open", {100, 100});
        Button<MWDeleteCharacterButton>(canvas, "Bin", {1180, 100});
        Frames(1);
    }
    template <class B>
    void Button(Engine::SceneObject& canvas, const char* name, Vec2 at) {
        auto& o = Make(name, &canvas);
        auto& r = o.Add<Engine::RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetAnchoredPosition(at);
        r.SetSizeDelta({140, 140});
        o.Add<Engine::Image>();
        o.Add<B>();
    }
    // The frame between down and up lets the press be seen before the release; the 0.6 s after it
    // give the shelf time to finish moving before the next check.
    void Tap(Vec2 pixels) {
        TouchScript::Down(5, pixels);
        Frames(1);
        TouchScript::Up(5, pixels);
        RunFor(0.6f);
    }
};

TEST_F(ShelfButtons, TheArrowOpensTheFirstFilledGroupAndClosesAgainTheBinOpensDeleteMode) {
    Core::MWDraggableObject& boy = Figure("Boy", {2, 0.4f}, "ChildMale");
    Frames(2);
    // Files the boy while the shelf is closed, so that the arrow has a filled group to open.
    shelf->AddObjectToMenu("ChildMale", boy.Owner(), false, true);
    Tap({100, 100});
    EXPECT_TRUE(shelf->IsVisible());
    EXPECT_EQ(shelf->CurrentMenuGroup(), "ChildMale");
    EXPECT_EQ(boy.GetTransform().Parent(), shelf->Row());
    Tap({1180, 100});
    EXPECT_TRUE(shelf->IsVisible()) << "swapped, and open again";
    EXPECT_EQ(shelf->CurrentMenuGroup(), BottomMenu::deleteGroup);
    Tap({1180, 100});
    EXPECT_EQ(shelf->CurrentMenuGroup(), BottomMenu::deleteGroup) << "already in delete mode";
    Tap({100, 100});
    EXPECT_FALSE(shelf->IsVisible());
    // Delete mode was the last group shown, yet reopening has to pick the first filled group.
    Tap({100, 100});
    EXPECT_EQ(shelf->CurrentMenuGroup(), "ChildMale") << "the arrow leaves delete mode";
}

TEST_F(ShelfButtons, AKindsButtonShowsOnlyWhileItsGroupExistsOutsideTheStartRoomAndOpensSwapsOrClosesIt) {
    auto& o = Make("Girls");
    auto& girls = o.Add<MWSelectCharacterButton>();
    girls.characterType = Extensions::CharacterBodyType::Child;
    girls.characterGender = Extensions::CharacterGender::Female;
    Core::MWDraggableObject& girl = Figure("Girl", {-2, 0.4f}, "ChildFemale");
    Core::MWDraggableObject& boy = Figure("Boy", {2, 0.4f}, "ChildMale");
    Frames(2);
    // The button is looked at after a room change each time: Kitchen with no girl filed, Porch as
    // the start room, then Hall, where both conditions hold. By then it has been switched off, and
    // the change of room has to bring it back.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(o.ActiveSelf()) << "no girl on the shelf yet";
    shelf->AddObjectToMenu("ChildFemale", girl.Owner(), false, true);
    shelf->AddObjectToMenu("ChildMale", boy.Owner(), false, true);
    camera->GoToRoom("Porch", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(o.ActiveSelf()) << "the start room shows no doll buttons";
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(1);
    ASSERT_TRUE(o.ActiveSelf());

    girls.WhenPointerClick({});
    RunFor(0.6f);
    EXPECT_TRUE(shelf->IsVisible());
    EXPECT_EQ(shelf->CurrentMenuGroup(), "ChildFemale");
    // Puts another group on the open shelf, so the next click must swap rather than close.
    shelf->SwapGroups("ChildMale");
    RunFor(1);
    girls.WhenPointerClick({});
    RunFor(1);
    EXPECT_EQ(shelf->CurrentMenuGroup(), "ChildFemale") << "swapped back";
    EXPECT_TRUE(shelf->IsVisible());
    // The same click as before, but now the girls' group is the one shown, so it closes the shelf.
    girls.WhenPointerClick({});
    RunFor(0.6f);
    EXPECT_FALSE(shelf->IsVisible()) << "its own group shown: closes";
}

} // namespace
} // namespace Mirrowen::Menus::Testing
