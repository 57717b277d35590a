#include <gtest/gtest.h>

#include <functional>

#include "engine/math/animation_curve.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/math/show_one_of.hpp"
#include "engine/reflect/value_type_of.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysTangentsAndWrapModes) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
    c.SetPreWrapMode(WrapMode::Loop);
    c.SetPostWrapMode(WrapMode::PingPong);
    struct Case {
        float t, v;
    };
    for (const Case& k : {Case{0, 0}, Case{1, 2}, Case{2, 4}, Case{-0.5f, 3}, Case{2.5f, 3}, Case{4, 0}})
        EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-4f) << k.t;
    c.SetPostWrapMode(WrapMode::ClampForever);
    EXPECT_FLOAT_EQ(c.Evaluate(10), 4);

    // Added at run time, in time order; flat tangents ease in and out symmetrically.
    AnimationCurve ease;
    EXPECT_EQ(ease.AddKey(1, 1), 0);
    EXPECT_EQ(ease.AddKey(0, 0), 0);
    EXPECT_EQ(ease.AddKey(1, 5), -1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f);

    // Weighting the tangents changes the shape; weights of a third give the unweighted curve.
    Keyframe a(0, 0, 0, 0), b(1, 1, 0, 0);
    a.weightedMode = WeightedMode::Out;
    a.outWeight = 0.9f;
    AnimationCurve heavy{a, b};
    EXPECT_LT(heavy.Evaluate(0.5f), ease.Evaluate(0.5f) - 0.05f);
    a.outWeight = 1.f / 3;
    EXPECT_NEAR(AnimationCurve({a, b}).Evaluate(0.3f), ease.Evaluate(0.3f), 1e-4f);

    // A key with an infinite tangent holds its value until the next.
    AnimationCurve step{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 3)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
}

TEST(RandomTest, SeededRangesExcludeTheIntegerTopAndIncludeTheFloatTop) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Next(), b.Next());
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = a.Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        const int r = a.Range(6, 3); // reversed: (3, 6]
        ASSERT_GT(r, 3);
        ASSERT_LE(r, 6);
        const float f = a.Range(0.f, 1.f);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        sawBottom |= n == 3;
        sawTop |= n == 5;
    }
    EXPECT_TRUE(sawBottom && sawTop);
    EXPECT_EQ(a.Range(7, 7), 7);
    for (int i = 0; i < 1000; ++i) {
        const int last = i % 4;
        const int n = a.OtherThan(last, 4);
        ASSERT_NE(n, last);
        ASSERT_TRUE(n >= 0 && n < 4);
    }
    EXPECT_EQ(a.OtherThan(0, 1), 0); // one choice: it cannot differ, and does not spin
}

using MathInWorld = Testing::WorldTest;

TEST_F(MathInWorld, TheWorldsGeneratorIsTheSameForEachNewWorldAndShowOneOfSwitches) {
    const std::uint32_t first = GameRandom().Next();
    EXPECT_EQ(first, Random().Next());
    std::vector<Ref<SceneObject>> looks{&Make("A"), &Make("B"), &Make("C")};
    ShowOneOf(looks, 1);
    EXPECT_FALSE(looks[0]->ActiveSelf());
    EXPECT_TRUE(looks[1]->ActiveSelf());
    EXPECT_FALSE(looks[2]->ActiveSelf());
    ShowOneOf(looks, 3);
    EXPECT_FALSE(looks[1]->ActiveSelf());
}

// A test scripts the world's next draws: each kind of draw takes the next value as it stands, a value that its own
// range could not give is refused, and once the queue is used up the generator goes on where it stood.
TEST_F(MathInWorld, ScriptedDrawsComeFirstEachInItsOwnRange) {
    Random unscripted;
    ScriptDraws({0.5, 2, 7, 1.4});
    ScriptDraws({3, 5, 4000000000.0});
    EXPECT_EQ(ScriptedDrawsLeft(), 7u);
    EXPECT_FLOAT_EQ(GameRandom().Value(), 0.5f);
    EXPECT_EQ(GameRandom().Range(0, 4), 2);
    EXPECT_EQ(GameRandom().Range(1, 23), 7);
    EXPECT_FLOAT_EQ(GameRandom().Range(1.34f, 1.46f), 1.4f);
    EXPECT_EQ(GameRandom().OtherThan(2, 4), 3);
    EXPECT_EQ(GameRandom().Range(6, 3), 5); // reversed: (3, 6]
    EXPECT_EQ(GameRandom().Next(), 4000000000u);
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(GameRandom().Next(), unscripted.Next()) << "the generator itself was not moved";

    struct Refused {
        double value;
        std::function<void()> draw;
    };
    const Refused refused[] = {{4, [] { GameRandom().Range(0, 4); }},   // the top is excluded
                               {1.5, [] { GameRandom().Range(0, 4); }}, // not a whole number
                               {3, [] { GameRandom().Range(6, 3); }},   // (3, 6] leaves 3 out
                               {1.2, [] { GameRandom().Value(); }},     // above 1
                               {1.3, [] { GameRandom().Range(1.34f, 1.46f); }},
                               {-1, [] { GameRandom().Next(); }}};
    for (const Refused& r : refused) {
        ScriptDraws({r.value});
        EXPECT_THROW(r.draw(), std::logic_error) << r.value;
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    }
    // A draw equal to the one it must differ from is drawn again, as the game's own draws are.
    ScriptDraws({2, 2, 1});
    EXPECT_EQ(GameRandom().OtherThan(2, 4), 1);
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    ScriptDraws({0});
    EXPECT_EQ(GameRandom().OtherThan(0, 1), 0) << "no other index: the one there is";
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);

    Random own(9), same(9);
    ScriptDraws({1});
    EXPECT_EQ(own.Range(0, 1000), same.Range(0, 1000)) << "a generator of its own is never scripted";
    EXPECT_EQ(ScriptedDrawsLeft(), 1u);
}

TEST(ValueTypesTest, CurvesKeysAndDatesAreStorableKinds) {
    EXPECT_EQ(ValueTypeOf<AnimationCurve>().kind, ValueKind::Curve);
    EXPECT_EQ(ValueTypeOf<Keyframe>().kind, ValueKind::Keyframe);
    EXPECT_EQ(ValueTypeOf<DateTime>().kind, ValueKind::DateTime);
    AnimationCurve a = AnimationCurve::Linear(0, 0, 1, 1), b;
    ValueTypeOf<AnimationCurve>().copy(&b, &a);
    EXPECT_TRUE(ValueTypeOf<AnimationCurve>().equal(&a, &b));
}

} // namespace
} // namespace Mirrowen::Engine
