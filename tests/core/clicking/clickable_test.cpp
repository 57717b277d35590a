/*
 * Checks how a tappable object tells a tap from a rest or a slide, and how its sounds follow the
 * finger. The first test drives whole gestures through scripted touches and the camera, and the
 * others also call the pointer methods directly to control single steps. A background object holds
 * its events back during a waiting time, whereas one with background off raises them immediately.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/clicking/click_fixture.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::TouchScript;
using Strings = std::vector<std::string>;

struct Clickable : ClickTest {
    // How many of the log's entries are `what`.
    int Count(const Strings& l, const std::string& what) {
        return static_cast<int>(std::count(l.begin(), l.end(), what));
    }
};

TEST_F(Clickable, ATapIsToldFromADragAndFromAFingerThatRests) {
    StartGame();
    struct Case {
        const char* gesture;
        bool background;
        float nudge;    // world units moved once, in the second frame
        float hold;     // seconds down, after the nudge
        float slideBy;  // then moved per frame, for five frames
        Strings events; // what the clickable raised, holds and drags left out
        int holds, drags;
        bool slid; // the camera took the finger
    };
    // The hold counts fit 60 frames a second and a wait of about 15 frames: one second gives 60 -
    // 15 = 45, and half a second plus five moves gives 30 + 5 - 15 = 20. Drags made during the
    // wait are not reported, so the nudge is missing from the 5 but is part of the 6 without
    // background.
    const Case cases[] = {
        {"a quick tap", true, 0, 0.1f, 0, {"Tap down", "Tap up"}, 0, 0, false},
        {"a finger that rests", true, 0, 1, 0, {}, 0, 0, false},
        {"a finger that rests, then slides", true, 0, 1, 0.2f, {}, 0, 0, true},
        {"a nudge, then a long hold", true, 0.005f, 1, 0, {"Tap down", "Tap up"}, 45, 0, false},
        {"a nudge, a hold, small moves", true, 0.005f, 0.5f, 0.005f, {"Tap down", "Tap up"}, 20, 5, false},
        {"a swipe over within the waiting time", true, 0.2f, 0.05f, 0.2f, {"Tap down", "Tap up"}, 0, 0, false},
        {"a slide past the waiting time", true, 0.2f, 0.3f, 0.2f, {}, 0, 0, true},
        {"no background: everything at once", false, 0.2f, 0.05f, 0.2f, {"Tap down", "Tap up"}, 10, 6, false},
    };
    for (const Case& c : cases) {
        MWClickableObject& tap = MakeClickable("Tap", {1, 4}, c.background);
        const float x0 = CameraX();
        Vec2 at{1, 4};
        TouchScript::Down(1, Pixel(at));
        // The press has to be read at the starting point first. Moving before this frame would
        // turn the nudge into part of the press.
        Frames(1);
        if (c.nudge > 0) {
            at.x += c.nudge;
            TouchScript::Move(1, Pixel(at));
        }
        RunFor(c.hold);
        for (int i = 0; i < 5 && c.slideBy > 0; ++i) {
            at.x += c.slideBy;
            TouchScript::Move(1, Pixel(at));
            Frames(1);
        }
        TouchScript::Up(1, Pixel(at));
        Frames(1);
        Strings l = Take();
        // Counted before the next line strips them, as their number may vary while the order of
        // the remaining events may not.
        const int holds = Count(l, "Tap hold"), drags = Count(l, "Tap drag");
        std::erase_if(l, [](const std::string& e) { return e == "Tap hold" || e == "Tap drag"; });
        EXPECT_EQ(l, c.events) << c.gesture;
        // The tolerance of 2 absorbs frame rounding at the ends of the wait and the hold.
        EXPECT_NEAR(holds, c.holds, 2) << c.gesture;
        EXPECT_EQ(drags, c.drags) << c.gesture;
        EXPECT_EQ(CameraX() != x0, c.slid) << c.gesture;
        Engine::DestroyImmediate(tap.Owner());
        // Puts the camera back and stops its glide, so that a slide in one case cannot move the
        // view in the next.
        camera->GoToRoom("Hall", 0.5f, 0);
        camera->LerpDelta = 0;
        Frames(1);
    }
}

TEST_F(Clickable, AWaitingTapIsPassedOnWhereItBeganAndTheFingerIsKeptWhileItWaits) {
    StartGame();
    MWClickableObject& tap = MakeClickable("Tap", {1, 4});
    std::vector<Vec2> downs;
    tap.OnPointerDown.Add(nullptr, [&](Ref<MWBehaviour>, Vec2 p) { downs.push_back(p); });
    tap.PointerDown({1, 4});
    // Half a unit is far enough for a slide, but the camera may not have the finger until the wait
    // is over.
    EXPECT_TRUE(tap.PointerHold({1.5f, 4}, 32001)) << "within the waiting time the finger is kept";
    tap.PointerUp({1.004f, 4});
    ASSERT_EQ(downs.size(), 1u);
    // The press was held back until the release, yet it reports where the finger went down and not
    // (1.004, 4).
    EXPECT_EQ(downs[0], (Vec2{1, 4}));
    EXPECT_EQ(tap.PointerPosition(), (Vec2{1.004f, 4}));
    tap.SimulatePointerDown({2, 2});
    tap.SimulatePointerUp({2, 2});
    EXPECT_EQ(Take(), (Strings{"Tap down", "Tap up", "Tap down", "Tap up"}));
}

TEST_F(Clickable, APressSoundIsNotRestartedWhileItPlaysAndTheHoldSoundFollowsTheFinger) {
    StartWithSound();
    MWClickableObject& tap = MakeClickable("Tap", {1, 4}, false);
    tap.pointerDownSound = Clip("press", 2);
    tap.pointerHoldSound = Clip("hum", 5);
    tap.pointerHoldSoundvolume = 0.6f;
    // The two taps take four frames together, well within the two seconds of the press sound.
    for (int i = 0; i < 2; ++i) {
        TouchScript::Down(1, Pixel({1, 4}));
        Frames(1);
        TouchScript::Up(1, Pixel({1, 4}));
        Frames(1);
    }
    const auto* pool = sound->Pool(*tap.pointerDownSound);
    // Pool gives a pointer, which has to be checked before the loop reads through it.
    ASSERT_NE(pool, nullptr);
    int playing = 0;
    for (const Ref<MWAudioController>& c : *pool)
        playing += c && c->IsPlaying();
    EXPECT_EQ(playing, 1) << "the second tap came while the first press sound played";

    Ref<MWAudioController> hold = tap.PointerHoldController();
    ASSERT_TRUE(hold);
    EXPECT_TRUE(hold->Loop());
    tap.PointerDown({1, 4});
    EXPECT_TRUE(hold->IsPlaying());
    struct Step {
        float dx, volume;
    };
    // Volume grows with the distance moved since the last call, up to the set 0.6 at 0.1 units:
    // 0.05 gives half, 0.3, and 0.3 units give no more than 0.6. A finger that stops is silent at
    // once.
    for (Step s : {Step{0, 0}, Step{0.05f, 0.3f}, Step{0.1f, 0.6f}, Step{0.3f, 0.6f}, Step{0, 0}}) {
        // Measured from the last position, which PointerHold moves along, so dx is the step and
        // not the total distance.
        const Vec2 p = tap.PointerPosition() + Vec2{s.dx, 0};
        tap.PointerHold(p, 32001);
        EXPECT_NEAR(hold->Volume(), s.volume, 1e-4) << s.dx;
    }
    tap.PointerUp(tap.PointerPosition());
    EXPECT_FALSE(hold->IsPlaying());
    Take();
}

} // namespace
} // namespace Mirrowen::Core::Testing
