/*
 * Feeds scripted finger, mouse and key events to Input and checks what game code sees in each
 * frame. TouchScript and Input::Push hand in the events, and the tests run Frames before reading
 * their effect. A finger takes the lowest free id, starts as Began, goes on as Moved or
 * Stationary, and stays listed for one frame as Ended or Cancelled before its id is free again. A
 * pressed mouse button joins the same list as a touch that can be looked up as -1.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct Touches : Testing::WorldTest {
    // Input is static, so each test ties it to its own world, which the base class has already
    // made by then.
    Touches() { Input::Attach(world); }
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::Touches())
            out.push_back(t.phase);
        return out;
    }
};

using enum TouchPhase;

TEST_F(Touches, AFingerGoesThroughItsPhasesFrameByFrame) {
    TouchScript::Down(7, {100, 200});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "ids are the lowest free, from 0";
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2());

    Frames();
    EXPECT_EQ(Phases(), std::vector{Stationary});
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 0, 1e-6) << "no new sample yet";

    TouchScript::Move(7, {110, 195});
    Frames();
    EXPECT_EQ(Phases(), std::vector{Moved});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, -5));
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2.f / 60, 1e-4) << "two frames since the sample before";

    TouchScript::Up(7, {110, 195});
    Frames();
    EXPECT_EQ(Phases(), std::vector{Ended});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    TouchScript::Down(1, {5, 5});
    TouchScript::Up(1, {5, 5});
    // Both events wait for this one frame, but a touch shows one phase per frame, so the lift is
    // held back until the next. Code that looks once a frame thus misses neither.
    Frames();
    EXPECT_EQ(Phases(), std::vector{Began});
    Frames();
    EXPECT_EQ(Phases(), std::vector{Ended});
    Frames();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(Touches, TwoFingersAtOnceKeepTheirOwnIdsAndPhases) {
    TouchScript::Down(100, {10, 10});
    TouchScript::Down(200, {50, 50});
    Frames();
    EXPECT_EQ(Phases(), (std::vector{Began, Began}));
    TouchScript::Move(200, {60, 50});
    TouchScript::Cancel(100);
    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(0)->phase, Cancelled);
    EXPECT_EQ(Input::FindTouch(1)->phase, Moved);
    // The cancelled touch was still listed in the frame before; this one drops it and frees its
    // id.
    Frames();
    // The freed id 0 goes to the next finger; the second keeps 1.
    TouchScript::Down(300, {0, 0});
    Frames();
    EXPECT_EQ(Input::FindTouch(0)->phase, Began);
    EXPECT_EQ(Input::FindTouch(1)->phase, Stationary);
}

TEST_F(Touches, WithMultiTouchOffOnlyTheFirstFingerIsSeenUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    TouchScript::Down(1, {10, 10});
    Frames();
    TouchScript::Down(2, {50, 50});
    TouchScript::Move(2, {60, 50});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 1) << "the second finger is left out";
    TouchScript::Up(2, {60, 50});
    TouchScript::Up(1, {10, 10});
    // Finger 1 is still listed as Ended in the first of these frames and is gone only in the
    // second.
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    TouchScript::Down(3, {20, 20});
    Frames();
    EXPECT_EQ(Phases(), std::vector{Began}) << "a finger that comes down alone is seen";
    Input::SetMultiTouchEnabled(true);
    // Finger 3 is still down, so this one makes two.
    TouchScript::Down(4, {30, 30});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::Reset();
    EXPECT_TRUE(Input::MultiTouchEnabled()) << "a new start sees every finger";
}

TEST_F(Touches, TheMouseIsATouchAndMinusOneMeansThePointer) {
    Input::Push({InputEvent::Kind::MouseMove, 0, {30, 40}});
    Frames();
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
    EXPECT_EQ(Input::TouchCount(), 0) << "no button, no touch";
    EXPECT_EQ(Input::FindTouch(-1), nullptr);

    TouchScript::Down(9, {1, 1}); // a real finger takes id 0
    // Handed in after the finger, the button's touch gets the next free id, 1, and that is what -1
    // must resolve to.
    Input::Push({InputEvent::Kind::MouseDown, 0, {30, 40}});
    Frames();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_NE(Input::FindTouch(-1), nullptr);
    EXPECT_EQ(Input::FindTouch(-1)->fingerId, 1);
    EXPECT_EQ(Input::ResolveFinger(-1), 1);

    Input::Push({InputEvent::Kind::MouseMove, 0, {35, 40}});
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::FindTouch(-1)->phase, Moved);
    Input::Push({InputEvent::Kind::MouseUp, 0, {35, 40}});
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::FindTouch(-1)->phase, Ended);
    // The mouse's touch is dropped a frame after it ended. Finger 9 is still down, but -1 does not
    // pass to it and comes back unresolved.
    Frames();
    EXPECT_EQ(Input::ResolveFinger(-1), -1);
}

TEST_F(Touches, TheBackKeyIsDownForOneFrame) {
    TouchScript::Back();
    Frames();
    EXPECT_TRUE(Input::BackKeyDown());
    // No release is scripted: the next frame clears the key by itself.
    Frames();
    EXPECT_FALSE(Input::BackKeyDown());
}

} // namespace
} // namespace Mirrowen::Engine
