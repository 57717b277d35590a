/*
 * Runs tweens on objects of a stepped world and checks the values they write, the callbacks they
 * fire and what ends them early. Two families are compared: Tween, where a new tween can replace a
 * running one of its kind, and PropertyTween, where they overlap; stopping all of one spares the
 * other. Small components give them a colour, a rectangle or named operations to work on. A test
 * starts a tween, chains its settings, steps frames and reads the result. Frame counts assume 60
 * frames to the second, so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// A tint that draws nothing: fades and colour tweens on it are read back without pixels.
class TweenTint : public Behaviour, public IColorTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Color color = Color::White();
};
MW_COMPONENT(TweenTint, Behaviour);

// Receives calls by name.
class TweenReceiver : public Behaviour {
public:
    int done = 0;
    // Starts outside the 0 to 4 range the test sends, so a call that never came is plain to see.
    float lastValue = -1;
    std::string said;
    void Done() { ++done; }
    void Value(float v) { lastValue = v; }
    void Say(std::string s) { said = std::move(s); }
};
MW_REGISTER(TweenReceiver, Behaviour) {
    type.Operation<&TweenReceiver::Done>("Done");
    type.Operation<&TweenReceiver::Value>("Value");
    type.Operation<&TweenReceiver::Say>("Say");
}

// Stands in for an interface rectangle.
class TweenRect : public Behaviour {
public:
    // No target interface is inherited here, unlike TweenTint; a tween works with the component
    // through these public accessors.
    Vec2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vec2 v) { anchored = v; }
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 v) { size = v; }
    Vec2 anchored, size{100, 100};
};
MW_COMPONENT(TweenRect, Behaviour);

// GoogleTest builds a new fixture for each test, so the box starts fresh. It must stay declared
// before t, which is initialised from it.
struct Tweens : Testing::WorldTest {
    SceneObject& box = Make("Box");
    Transform& t = box.GetTransform();
};

TEST_F(Tweens, DefaultsToOneSecondEaseOutExpoAndEndsExactlyOnTheTarget) {
    int completed = 0;
    Tween tw = Tween::Move(box, {3, 4, 0}).OnComplete([&] { ++completed; });
    Frames(30);
    // Half way in time, exponential ease-out is nearly there.
    EXPECT_NEAR(t.Position().x, 3 * Evaluate(Ease::OutExpo, 0.5f), 1e-4f);
    // The standard curve gives 1 - 2^-5, about 0.969, at half time, so x is near 2.906. This bound
    // does not go through Evaluate and would catch a wrong curve there.
    EXPECT_GT(t.Position().x, 2.8f);
    // Frame 59 is one short of the full second. The next frame must both write the exact target
    // and fire the callback.
    Frames(29);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.Position().x, 3.f);
    EXPECT_EQ(t.Position().y, 4.f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(Tweens, CompletesWithZeroTimeHiddenTargetOrZeroDistance) {
    struct Case {
        const char* what;
        float seconds;
        bool hide;
        Vec3 to;
        int framesToComplete;
    };
    // Zero time still waits for a frame, so nothing completes inside the call that starts the
    // tween and a callback chained afterwards is in place in time.
    const Case cases[] = {
        {"zero time", 0, false, {1, 0, 0}, 1},
        {"hidden target", 0.5f, true, {1, 0, 0}, 30},
        {"zero distance takes its time", 0.5f, false, {0, 0, 0}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& o = Make(c.what);
        o.SetActive(!c.hide);
        int completed = 0;
        Tween::Move(o, c.to, c.seconds).OnComplete([&] { ++completed; });
        Frames(c.framesToComplete - 1);
        EXPECT_EQ(completed, 0);
        Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(o.GetTransform().Position(), c.to);
    }
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndReplacesItsKindOnlyWhenItBegins) {
    int firstDone = 0, secondDone = 0;
    Tween first = Tween::Move(box, {10, 0, 0}, 1).Ease(Ease::Linear).OnComplete([&] { ++firstDone; });
    // The delay of 0.5 s is 30 frames, so this tween begins, and replaces the first, in the
    // thirtieth. Its kind is still Move even though it drives only one axis.
    Tween::Move(box, {0, 5, 0}, 0.5f).Axes(Axes::Y).Ease(Ease::Linear).Delay(0.5f).OnComplete([&] { ++secondDone; });
    Tween scale = Tween::Scale(box, {2, 2, 2}, 1); // another kind: left alone
    Frames(29);
    EXPECT_TRUE(first.IsActive()); // the second is still waiting out its delay
    Frames(1);
    EXPECT_FALSE(first.IsActive()); // replaced as the second began
    EXPECT_TRUE(scale.IsActive());
    const float xAtStart = t.Position().x;
    // Linear motion covers 10 units a second, so x is about 5 here. One frame is worth 0.167, and
    // the tolerance of 0.2 allows for either order of the two tweens within the frame.
    EXPECT_NEAR(xAtStart, 5, 0.2f);
    Frames(30);
    EXPECT_EQ(firstDone, 0); // a replaced tween never completes
    EXPECT_EQ(secondDone, 1);
    // The second drives y only: x stays where the first left it.
    EXPECT_EQ(t.Position(), (Vec3{xAtStart, 5, 0}));
}

TEST_F(Tweens, ValueTweensNeverReplace) {
    std::vector<float> a, b;
    Tween::Value(box, 0.f, 1.f, 0.1f, [&](float v) { a.push_back(v); });
    Tween::Value(box, 0.f, 2.f, 0.1f, [&](float v) { b.push_back(v); });
    Frames(6);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back(), 1.f);
    EXPECT_EQ(b.back(), 2.f);
}

TEST_F(Tweens, RelativeTurnsAddUpAndEachCompletes) {
    int completed = 0;
    // Amounts are in whole turns, not degrees: two quarters make the 180 degrees checked below.
    // Had the second replaced the first, only one would complete.
    Tween::TurnBy(box, {0, 0, 0.25f}, 0.5f).OnComplete([&] { ++completed; });
    Tween::TurnBy(box, {0, 0, 0.25f}, 0.5f).OnComplete([&] { ++completed; });
    RunFor(0.6f);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(t.EulerAngles().z, 180, 1e-3f);
}

TEST_F(Tweens, AbsoluteTurnsGoTheShortWayUnlessMoreThanATurnAway) {
    struct Case {
        float from, to;
        float lowest, highest; // the extremes the angle passes through on the way
    };
    // Bounds are unwrapped angles, so 350 to 10 may pass 360 and end at 370. In the last case
    // -3240 is nine turns; taking one off leaves -2880.
    const Case cases[] = {
        {350, 10, 350, 370},  // the short way over 0
        {10, 350, -10, 10},   //
        {0, -3240, -2880, 0}, // moved one turn nearer, once: eight whole turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        SceneObject& o = Make("Wheel");
        o.GetTransform().SetEulerAngles({0, 0, c.from});
        float low = c.from, high = c.from, unwrapped = c.from, last = c.from;
        Tween::Turn(o, {0, 0, c.to}, 1).Ease(Ease::Linear).OnUpdate([&] {
            const float z = o.GetTransform().EulerAngles().z;
            // EulerAngles wraps, so the path is rebuilt from signed differences: going from 358 to
            // 2 adds 4. This works only while a frame turns less than 180 degrees; the fastest
            // case does 2880 in a second, or 48 a frame.
            unwrapped += DeltaAngle(last, z);
            last = z;
            low = std::min(low, unwrapped);
            high = std::max(high, unwrapped);
        });
        RunFor(1.05f);
        EXPECT_NEAR(low, c.lowest, 0.5f);
        EXPECT_NEAR(high, c.highest, 0.5f);
        EXPECT_NEAR(DeltaAngle(o.GetTransform().EulerAngles().z, c.to), 0, 1e-3f);
    }
}

TEST_F(Tweens, RelativeMoveUsesTheObjectsOwnAxes) {
    t.SetEulerAngles({0, 0, 90});
    // After the quarter turn about z the box's own x axis points along world y, so a step of 1
    // along x ends at (0, 1).
    Tween::MoveBy(box, {1, 0, 0}, 0.2f);
    RunFor(0.3f);
    EXPECT_NEAR(t.Position().x, 0, 1e-4f);
    EXPECT_NEAR(t.Position().y, 1, 1e-4f);
}

TEST_F(Tweens, ChosenAxesLocalSpaceAndFromForms) {
    SceneObject& parent = Make("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& child = Make("Child", &parent);
    // In world space x = 1 would be -9 under this parent, so the local result of 1 proves the
    // space. The 7 and 9 must be ignored, as only x is chosen.
    Tween::Move(child, {1, 7, 9}, 0.1f).Local().Axes(Axes::X);
    Tween::ScaleFrom(box, {3, 3, 3}, 0.1f).Ease(Ease::Linear);
    Frames(1);
    // One of six frames takes a linear tween at most a sixth of the way from 3 to 1, so about 2.67
    // is the least to expect.
    EXPECT_GT(t.LocalScale().x, 2.f); // a from-tween jumps as it begins
    RunFor(0.2f);
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(t.LocalScale(), Vec3::One());
}

TEST_F(Tweens, BySpeedTakesTheTimeTheDistanceNeeds) {
    int completed = 0;
    // A distance of 2 at 4 units a second takes 0.5 s, hence 30 frames in place of the default
    // second.
    Tween::Move(box, {2, 0, 0}).Speed(4).Ease(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(29);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, EachPingPongPassCompletesAndLoopsRepeat) {
    int passes = 0;
    // A pass of 0.25 s is 15 frames, so 60 frames hold four passes, each of which fires the
    // callback.
    Tween pp = Tween::Move(box, {1, 0, 0}, 0.25f).PingPong().Ease(Ease::Linear).OnComplete([&] { ++passes; });
    Frames(60);
    EXPECT_EQ(passes, 4);
    EXPECT_NEAR(t.Position().x, 0, 0.02f); // back at the start after an even number of passes
    pp.Stop();
    int loops = 0;
    Tween::Scale(box, {2, 2, 2}, 0.25f).Loop().OnComplete([&] { ++loops; });
    Frames(45);
    EXPECT_EQ(loops, 3);
}

TEST_F(Tweens, PauseResumeAndUnscaledTime) {
    Tween tw = Tween::Move(box, {1, 0, 0}, 0.5f);
    Tween unscaled = Tween::Scale(box, {2, 2, 2}, 0.5f).Unscaled();
    Frames(3);
    tw.Pause();
    const Vec3 held = t.Position();
    world.GetClock().timeScale = 0; // freezes scaled tweens too
    // After three frames the unscaled tween needs 27 more; 40 let it finish while the scaled clock
    // stands still.
    Frames(40);
    EXPECT_EQ(t.Position(), held);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
    world.GetClock().timeScale = 1;
    tw.Resume();
    RunFor(0.5f);
    EXPECT_EQ(t.Position().x, 1.f);
}

TEST_F(Tweens, StoppingByObjectNameOrAllNeverCompletesAndSparesTheOtherFamily) {
    SceneObject& child = Make("Child", &box);
    SceneObject& other = Make("Other");
    int completed = 0;
    auto count = [&] { ++completed; };
    Tween::Move(child, {1, 0, 0}, 0.1f).OnComplete(count);
    Tween::Move(other, {1, 0, 0}, 0.1f).Name("slide").OnComplete(count);
    Tween::Scale(other, {2, 2, 2}, 0.1f).Name("grow").OnComplete(count);
    // The box has no tween of its own yet; this reaches the child's move through the hierarchy.
    Tween::Stop(box, /*includeChildren=*/true);
    // Only the tween with this name ends; "grow" on the same object is the one still counted
    // below.
    Tween::Stop(other, "slide");
    EXPECT_EQ(Tween::Count(child), 0);
    EXPECT_EQ(Tween::Count(other), 1);
    Tween::StopByName("grow");
    Tween prop = PropertyTween::LocalY(t, 2, 0.1f).OnComplete(count);
    Tween::Move(box, {1, 0, 0}, 0.1f);
    Tween::StopAll();
    EXPECT_TRUE(prop.IsActive());
    PropertyTween::KillAll();
    EXPECT_FALSE(prop.IsActive());
    Tween obj2 = Tween::Move(box, {1, 0, 0}, 0.1f).OnComplete(count);
    PropertyTween::KillAll();
    EXPECT_TRUE(obj2.IsActive());
    // Stopping the routines of a component on the target does not end the tween, so obj2 still
    // completes.
    StopAllRoutines(box.GetTransform());
    RunFor(0.2f);
    EXPECT_EQ(completed, 1); // only obj2
}

TEST_F(Tweens, ATweenWhoseTargetDiedNeverCompletes) {
    int completed = 0;
    Tween::Move(box, {1, 0, 0}, 0.1f).OnComplete([&] { ++completed; });
    DestroyImmediate(box);
    RunFor(0.2f);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, CallbacksMayStopEverythingDestroyTheTargetOrStartMore) {
    SceneObject& other = Make("Other");
    int otherDone = 0, chained = 0;
    Tween::Move(other, {1, 0, 0}, 0.2f).OnComplete([&] { ++otherDone; });
    PropertyTween::LocalY(other.GetTransform(), 1, 0.2f).OnComplete([&] { ++otherDone; });
    Tween::Move(box, {1, 0, 0}, 0.1f).OnUpdate([&] {
        // This runs while tweens are being stepped, so the lists must bear losing entries then,
        // the calling tween included.
        Tween::StopAll();
        PropertyTween::KillAll();
    });
    RunFor(0.3f);
    EXPECT_EQ(otherDone, 0);

    SceneObject& victim = Make("Victim");
    // The target dies between the update and the completion of the same step, so the tween has to
    // look at its target again before completing. If it did not, chained would reach 2.
    Tween::Move(victim, {1, 0, 0}, 0).OnUpdate([&] { DestroyImmediate(victim); }).OnComplete([&] { ++chained; });
    Tween::Move(box, {2, 0, 0}, 0).OnComplete([&] { Tween::Move(box, {5, 0, 0}, 0).OnComplete([&] { ++chained; }); });
    Frames(3);
    EXPECT_EQ(chained, 1); // the victim's tween never completed; the chained one did
    EXPECT_EQ(t.Position().x, 5.f);
}

TEST_F(Tweens, CallsByNameReachAnyObjectWithOneArgument) {
    SceneObject& receiver = Make("Receiver");
    auto& l = receiver.Add<TweenReceiver>();
    // The argument is built as a std::string to match the parameter of Say.
    Tween::Move(box, {1, 0, 0}, 0.1f).OnStart(receiver, "Say", std::string("off")).OnComplete(receiver, "Done");
    // With no setter function given, the current value reaches the receiver as the argument of the
    // update call.
    Tween::Value(box, 0.f, 4.f, 0.1f, nullptr).OnUpdate(receiver, "Value");
    RunFor(0.2f);
    EXPECT_EQ(l.said, "off");
    EXPECT_EQ(l.done, 1);
    EXPECT_EQ(l.lastValue, 4.f);
}

TEST_F(Tweens, FadeAndColourDriveEveryColourTargetBelow) {
    auto& own = box.Add<TweenTint>();
    auto& below = Make("Glow", &box).Add<TweenTint>();
    Tween::Fade(box, 0.25f, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(own.color.a, 0.25f);
    EXPECT_EQ(below.color.a, 0.25f);
    Tween::Colour(box, {1, 0, 0, 1}, 0.1f).Children(false);
    RunFor(0.2f);
    EXPECT_EQ(own.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(below.color.r, 1.f);
    // Green is the telling check: red is 1 both in the white tint and in the tween's target, while
    // green would have dropped to 0.
    EXPECT_EQ(below.color.g, 1.f);
}

TEST_F(Tweens, PunchesAndShakesEndWhereTheyBegan) {
    t.SetPosition({1, 1, 0});
    Tween::PunchPosition(box, {0, 1, 0}, 0.3f);
    Tween::ShakeRotation(box, {0, 0, 30}, 0.3f);
    auto punch = PropertyTween::PunchScale(t, {0.5f, 0.5f, 0}, 0.3f, 5, 0.5f);
    // Without this flag a punch that never ran would pass, since the scale begins and ends at one.
    bool moved = false;
    punch.OnUpdate([&] { moved = moved || t.LocalScale().x != 1.f; });
    RunFor(0.4f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(t.Position(), (Vec3{1, 1, 0}));
    // A tiny error may read as 359.9999 as well as 0.0001. Shifting by 1 before normalising and
    // back afterwards brings both close to 0.
    EXPECT_NEAR(NormalizeAngle(t.EulerAngles().z + 1) - 1, 0, 1e-3f);
    EXPECT_EQ(t.LocalScale(), Vec3::One());
}

TEST_F(Tweens, PropertyTweensOverlapWithTheNewestWritingLast) {
    PropertyTween::LocalY(t, 1, 0.2f);
    // Both tweens finish in the same frame, so the final 3 shows which was written last; the older
    // one would have left 1.
    Tween newer = PropertyTween::LocalY(t, 3, 0.2f).Ease(Ease::Linear);
    EXPECT_EQ(PropertyTween::Count(t), 2);
    RunFor(0.25f);
    EXPECT_EQ(t.LocalPosition().y, 3.f);
    EXPECT_FALSE(newer.IsActive());
}

TEST_F(Tweens, PropertyTweensKillOrCompleteByTarget) {
    int completed = 0;
    PropertyTween::LocalY(t, 2, 1).Delay(0.5f).OnComplete([&] { ++completed; });
    PropertyTween::LocalScale(t, 2.f, 1).OnComplete([&] { ++completed; });
    Frames(2);
    // The count includes the tween still waiting out its delay, and both callbacks fire inside
    // this call, with no frame in between.
    EXPECT_EQ(PropertyTween::Complete(t), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t.LocalPosition().y, 2.f); // jumped to its end, delay and all
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
    PropertyTween::LocalY(t, 5, 1).OnComplete([&] { ++completed; });
    // Only the new tween is left to kill. No frame has run since it was made, so y stays at 2 and
    // its callback never fires.
    EXPECT_EQ(PropertyTween::Kill(t), 1);
    RunFor(1.1f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t.LocalPosition().y, 2.f);
}

TEST_F(Tweens, InterfaceRectanglesTweenTheirAnchoredPositionAndSize) {
    auto& rect = box.Add<TweenRect>();
    PropertyTween::AnchoredPosition(rect, {10, -5}, 0.1f);
    PropertyTween::Size(rect, {140, 140}, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(rect.anchored, (Vec2{10, -5}));
    EXPECT_EQ(rect.size, (Vec2{140, 140}));
}

TEST_F(Tweens, SingleControlPausesCompletesOrStopsOneTween) {
    int completed = 0;
    Tween loop = Tween::Move(box, {1, 0, 0}, 1).Loop().OnComplete([&] { ++completed; });
    Tween other = Tween::Scale(box, {2, 2, 2}, 1);
    Tween::Pause(box);
    EXPECT_TRUE(loop.IsPaused() && other.IsPaused());
    Tween::Resume(box);
    Frames(2);
    loop.Complete(); // a looping tween ends after the pass it jumps through
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(t.Position().x, 1.f);
    other.Stop();
    other.Complete(); // on an ended tween: nothing
    // Stop left the scale part way after two frames. Had Complete acted on the ended tween, it
    // would read 2.
    EXPECT_NE(t.LocalScale(), (Vec3{2, 2, 2}));
    Tween ended = other.Ease(Ease::Linear).Delay(1); // settings on an ended tween are harmless too
    EXPECT_FALSE(ended.IsActive());
}

TEST_F(Tweens, PropertyDefaultEaseIsQuadraticOut) {
    float v = 0;
    // The tween reads and writes v only through these two functions; the box is the object it
    // belongs to. Captured by reference, v must outlive the frames run below.
    PropertyTween::To(
        box, [&] { return v; }, [&](float x) { v = x; }, 1.f, 1);
    Frames(30);
    // Quadratic ease-out gives 0.75 at half time, well apart from the 0.969 of the exponential
    // default that Tween uses.
    EXPECT_NEAR(v, Evaluate(Ease::OutQuad, 0.5f), 1e-4f);
}

// The routine goes on after StartRoutine returns. It keeps copies of the pointers, so what they
// point to must live until it ends.
Routine AwaitTween(SceneObject* box, int* after) {
    co_await Tween::Move(*box, {1, 0, 0}, 0.2f);
    *after = static_cast<int>(FrameCount());
}

TEST_F(Tweens, RoutinesCanAwaitATween) {
    auto& host = box.Add<TweenReceiver>();
    int after = 0;
    StartRoutine(host, AwaitTween(&box, &after));
    const auto start = FrameCount();
    // Runs for about 18 frames, enough to pass the thirteenth, in which the routine writes its
    // frame number.
    RunFor(0.3f);
    EXPECT_EQ(after, static_cast<int>(start) + 13); // it completes in frame 12, and the routine resumes next
    EXPECT_EQ(t.Position().x, 1.f);
}

TEST(Eases, EveryCurveMeetsItsEnds) {
    // Relies on Spring being the last enumerator and the values running from 0 without gaps; a
    // curve added after it would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::Spring); ++e) {
        SCOPED_TRACE(e);
        // Both ends are compared exactly, so a tween neither jumps as it begins nor misses its
        // target, even on curves that overshoot in between.
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0.f);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1.f);
        EXPECT_TRUE(std::isfinite(Evaluate(static_cast<Ease>(e), 0.37f)));
    }
    std::int64_t named = 0;
    ASSERT_TRUE(TypeOf<Ease>().Enumeration()->ValueOf("OutBack", named)); // scenes name them
    EXPECT_EQ(static_cast<Ease>(named), Ease::OutBack);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
}

TEST(Paths, CatmullRomPassesThroughItsPointsWithMirroredEnds) {
    const Vec3 points[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    CatmullRomPath path(points);
    EXPECT_EQ(path.Sample(0), points[0]);
    EXPECT_EQ(path.Sample(0.5f), points[1]);
    EXPECT_EQ(path.Sample(1), points[2]);
    // This is halfway along the first span. With the start mirrored to (-1, -1, 0), the curve
    // gives y = (1 + 0 + 9 - 0) / 16 = 0.625, against 0.5 on a straight line.
    EXPECT_GT(path.Sample(0.25f).y, 0.5f); // curves, not a straight line
    // The two chords measure the square root of 2 each and no curve through the points is shorter;
    // 0.01 allows for a length that is measured in steps.
    EXPECT_GT(path.Length(), 2 * std::sqrt(2.f) - 0.01f);
}

TEST_F(Tweens, MovePathEndsOnItsLastPoint) {
    const Vec3 points[] = {{1, 1, 0}, {2, 0, 0}};
    Tween::MovePath(box, points, 0.2f);
    // The run outlasts the tween by half, so this reads where the box rests, not a point along the
    // way.
    RunFor(0.3f);
    EXPECT_EQ(t.Position(), (Vec3{2, 0, 0}));
}

} // namespace
} // namespace Mirrowen::Engine
