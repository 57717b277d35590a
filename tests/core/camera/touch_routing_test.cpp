/*
 * Checks who gets a finger: the toy under it, a widget, the menu strip or the camera. The tests
 * script touches, run frames so that the camera manager reads them, and compare the log, where toy
 * entries and, after Listen, the manager's events stand in the order they were raised. Take hands
 * the log over and empties it, so a check covers only what came since the Take before it. Moving a
 * Frames or Take call therefore changes what the next check sees.
 */
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Core::Testing {

MW_COMPONENT(PointerToy, MWBehaviour);

namespace {

using Engine::TouchScript;
using Strings = std::vector<std::string>;

// Without Listen the log holds the toys' entries alone, which is why the hand-over and dropping
// tests expect no onPointerDown.
struct TouchRouting : CameraTest {
    // The manager's own pointer events go into the log too.
    void Listen() {
        camera->onPointerDown.Add(nullptr, [this](Vec2) { log.push_back("onPointerDown"); });
        camera->onPointerUp.Add(nullptr, [this](Vec2) { log.push_back("onPointerUp"); });
        camera->onPointerDownUnderMenu.Add(nullptr, [this](Vec2) { log.push_back("underMenu"); });
        camera->onUnderMoved.Add(nullptr, [this](Vec2) { log.push_back("underMoved"); });
    }
};

TEST_F(TouchRouting, AFingerDrivesTheObjectUnderItUntilItLifts) {
    StartGame();
    Listen();
    PointerToy& a = MakeToy("A", {1, 1});
    PointerToy& b = MakeToy("B", {-2, 1});
    TouchScript::Down(1, Pixel({1, 1}));
    TouchScript::Down(2, Pixel({-2, 1}));
    Frames(1);
    // The fingers are handled one after the other, and for each the manager's event comes before
    // the toy's own.
    EXPECT_EQ(Take(), (Strings{"onPointerDown", "A down", "onPointerDown", "B down"}));
    Frames(1);
    TouchScript::Move(1, Pixel({1.5f, 1}));
    Frames(1);
    // Two frames add up here: the still one gives a hold per toy, and the one with the move gives
    // A a drag ahead of its hold. B did not move, so it gets no drag.
    EXPECT_EQ(Take(), (Strings{"A hold", "B hold", "A drag", "A hold", "B hold"}));
    // A hold reports finger 1 as 32001, while the camera's own table calls the same finger input
    // 0, as the later tests show.
    EXPECT_EQ(a.holdIndices.front(), 32001);
    EXPECT_EQ(b.holdIndices.front(), 32002);
    EXPECT_EQ(camera->GetNumberOfInputs(), 2u);
    TouchScript::Up(1, Pixel({1.5f, 1}));
    TouchScript::Up(2, Pixel({-2, 1}));
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"onPointerUp", "A up", "onPointerUp", "B up"}));
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);
    EXPECT_TRUE(camera->InputsWithoutObjects().empty());
}

TEST_F(TouchRouting, PickingTakesTheFrontmostTouchAreaOfAnEnabledObject) {
    StartGame();
    struct Case {
        const char* name;
        int backOrder, frontOrder;
        bool backTrigger, frontEnabled;
        const char* picked; // "" for none
        bool frontHeldByBack = false;
    };
    // The probe at x 3.1 lies between the toys at 3 and 3.2. Normally the higher order wins, but
    // 12345 beats even 20000, and a child beats its parent although its order is 1 against 31000.
    for (const Case& c : {
             Case{"the higher order is in front", 1, 2, true, true, "Front"},
             Case{"order 12345 wins even behind", 12345, 20000, true, true, "Back"},
             Case{"a disabled one lets the one below be picked", 1, 2, true, false, "Back"},
             Case{"a solid collider is no touch area", 1, 2, false, false, ""},
             Case{"what an object holds is taken before it, whatever the orders", 31000, 1, true, true, "Front", true},
         }) {
        PointerToy& back = MakeToy("Back", {3, 3}, c.backOrder, c.backTrigger);
        PointerToy& front = MakeToy("Front", {3.2f, 3}, c.frontOrder);
        front.SetEnabled(c.frontEnabled);
        if (c.frontHeldByBack)
            front.GetTransform().SetParent(&back.GetTransform());
        Engine::Behaviour* picked = MWCameraManager::GetObjectAtPosition({3.1f, 3}, camera->interactiveLayer);
        EXPECT_EQ(picked ? picked->Owner().Name() : "", c.picked) << c.name;
        Engine::DestroyImmediate(back.Owner());
        // A front toy parented to the back one has already gone with it, so destroying it again
        // would use a dead object.
        if (!c.frontHeldByBack)
            Engine::DestroyImmediate(front.Owner());
    }
    MakeToy("Solid", {3, 3}, 0, false);
    TouchScript::Down(1, Pixel({3, 3}));
    Frames(1);
    EXPECT_EQ(camera->InputsWithoutObjects(), std::vector<int>{0}) << "a finger on no object slides the camera";
}

TEST_F(TouchRouting, TouchesBeforeTheStartAndOverTheInterfaceOnlyRaiseDownAndUp) {
    Engine::EventSystem events;
    // Stands in for the interface's input step by passing the frame's touches to the event system.
    // The lambda holds events by reference, so frames may run only while this test body does. The
    // cast needs both Phase enums to number their values alike.
    world.AddPhaseHandler(Engine::FramePhase::Input, [&events] {
        std::vector<Engine::InterfaceTouch> touches;
        for (const Engine::Touch& t : Engine::Input::Touches())
            touches.push_back({t.fingerId, static_cast<Engine::InterfaceTouch::Phase>(t.phase), t.position});
        events.Process(touches);
    });
    Engine::Canvas::SetScreen({.size = {1280, 720}});
    auto& canvas = Make("Canvas");
    canvas.Add<Engine::Canvas>();
    canvas.Add<Engine::CanvasHitTester>();
    auto& button = Make("Button", &canvas).Add<Engine::RectTransform>();
    // With anchors and pivot at (0, 0) and a size of 200 by 200, the button spans 0 to 200 on both
    // axes, so pixel (50, 50) falls inside it.
    button.SetAnchors({0, 0}, {0, 0});
    button.SetPivot({0, 0});
    button.SetSizeDelta({200, 200});
    button.Owner().Add<Engine::Image>();
    MakeToy("A", {1, 1});
    MakeToy("UnderButton", Vec2{-6.29f, -3.31f}); // under pixel (50, 50)

    // Holds the game before its start, so that a finger right on toy A can be seen to raise no "A
    // down".
    StartGame(false);
    Listen();
    TouchScript::Down(1, Pixel({1, 1}));
    Frames(2);
    TouchScript::Up(1, Pixel({1, 1}));
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"onPointerDown", "onPointerUp"})) << "before the game has started";

    // Emptying CanLoad removes what holds the start back, and the next frame starts the game.
    game->CanLoad.clear();
    Frames(1);
    ASSERT_TRUE(game->GameStarted());
    // This is a raw pixel, not a converted world point. The toy UnderButton lies beneath it, so a
    // missing "UnderButton down" shows that the widget kept the finger from the toy.
    TouchScript::Down(1, {50, 50});
    Frames(2);
    TouchScript::Up(1, {50, 50});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"onPointerDown", "onPointerUp"})) << "over a widget";
}

TEST_F(TouchRouting, EmptySpaceSlidesTheCameraAboveTheBottomStripAndScrollsTheMenuOnIt) {
    StartGame();
    Listen();
    TouchScript::Down(1, Pixel({0, 0.5f}));
    TouchScript::Down(2, Pixel({0, -0.5f}));
    Frames(1);
    // Only finger 2, at y -0.5, is on the strip, so there is one underMenu, raised just before
    // that finger's onPointerDown.
    EXPECT_EQ(Take(), (Strings{"onPointerDown", "underMenu", "onPointerDown"}));

    const float before = CameraX();
    TouchScript::Move(1, Pixel({-1, 0.5f}));
    Frames(1);
    EXPECT_GT(CameraX(), before) << "the view moves against the finger";
    EXPECT_GT(camera->LerpDelta, 0);
    // Finger 1 has to leave the list of empty fingers before finger 2 moves, since the first one
    // listed decides between sliding and scrolling. Take then drops the events of the lift.
    TouchScript::Up(1, Pixel({-1, 0.5f}));
    Frames(2);
    Take();
    TouchScript::Move(2, Pixel({1, -0.5f}));
    Frames(1);
    EXPECT_EQ(Take(), Strings{"underMoved"}) << "the first empty finger now is the one on the strip";
}

TEST_F(TouchRouting, AnObjectThatHandsTheFingerBackSlidesTheCameraOnlyWhileTheFingerMoves) {
    StartGame();
    PointerToy& toy = MakeToy("A", {0, 2});
    // With keep off the toy takes the press but gives the finger back when it is held, so the
    // camera may use it.
    toy.keep = false;
    TouchScript::Down(1, Pixel({0, 2}));
    Frames(3);
    const float still = CameraX();
    EXPECT_EQ(still, 0) << "a stationary finger slides nothing";
    TouchScript::Move(1, Pixel({-1, 2}));
    Frames(1);
    EXPECT_GT(CameraX(), still);
    EXPECT_EQ(camera->GetNumberOfInputs(), 1u) << "the object keeps its entry and is asked again";
}

TEST_F(TouchRouting, HandOversAndReleasesByOtherParts) {
    StartGame();
    PointerToy& a = MakeToy("A", {1, 1});
    PointerToy& b = MakeToy("B", {4, 1});
    TouchScript::Down(1, Pixel({1, 1}));
    Frames(1);
    // Input 0 is finger 1. Handing it to b first releases A and then presses B, which gives "A
    // up", "B down" in the log.
    camera->SetDraggable(0, b);
    EXPECT_EQ(camera->InputsWithObjects()[0].data.holder.Get(), &b);
    // The cast picks the overload that finds the entry by its present holder instead of by input
    // number. It also places the new holder at the given point.
    camera->SetDraggable(static_cast<IInput*>(&b), &a, {2, 2});
    EXPECT_EQ(a.WorldPosition(), Vec2(2, 2));
    a.inSocket = true;
    camera->DropDraggable(a);
    EXPECT_EQ(camera->GetNumberOfInputs(), 1u) << "an object in a socket stays held";
    // A null new holder releases A even though it sits in a socket, which DropDraggable refused to
    // do, and removes the entry.
    camera->SetDraggable(static_cast<IInput*>(&a), static_cast<PointerToy*>(nullptr), {});
    EXPECT_EQ(Take(), (Strings{"A down", "A up", "B down", "B up", "A down", "A up"}));
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);

    TouchScript::Up(1, Pixel({1, 1}));
    Frames(1);
    // The lifted finger has no position any more, so giving input 0 to b reports this error and
    // adds no entry. The error must be allowed before it is raised.
    AllowError("Could not get pointer 0 position!");
    Frames(1);
    camera->SetDraggable(0, b);
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);
}

TEST_F(TouchRouting, DroppingEverythingReleasesEachLiveObjectOnceEvenWhenReleasesChangeTheTable) {
    StartGame();
    PointerToy& a = MakeToy("A", {-3, 1});
    PointerToy& b = MakeToy("B", {0, 1});
    PointerToy& c = MakeToy("C", {3, 1});
    PointerToy& gone = MakeToy("Gone", {-5, 1});
    TouchScript::Down(1, Pixel({-3, 1}));
    TouchScript::Down(2, Pixel({0, 1}));
    TouchScript::Down(3, Pixel({3, 1}));
    TouchScript::Down(4, Pixel({-5, 1}));
    TouchScript::Down(5, Pixel({0, -3}));
    Frames(1);
    // Five fingers are down but only four are counted, because the one at (0, -3) touches no toy.
    ASSERT_EQ(camera->GetNumberOfInputs(), 4u);
    Take();
    // Leaves an entry whose holder is dead. The release must pass over it, so no "Gone up" is
    // expected below.
    Engine::DestroyImmediate(gone.Owner());
    // A's release takes B out of play, which lets go of its finger itself; C's release fails.
    a.onUp = [&] { camera->DropDraggable(b); };
    c.onUp = [] { throw std::runtime_error("jammed"); };
    AllowError("jammed");
    MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // B is released once, from inside A's release, and gets no fall of its own. C's exception
    // comes after "C up" and cuts off its fall, yet the table still ends up empty.
    EXPECT_EQ(Take(), (Strings{"A up", "B up", "A fall", "C up"}));
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);
    EXPECT_TRUE(camera->InputsWithoutObjects().empty());
}

} // namespace
} // namespace Mirrowen::Core::Testing
