#include <gtest/gtest.h>

#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using Transforms = Testing::WorldTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndAppendsLast) {
    struct Case {
        Vec3 parentPosition, parentScale;
        float parentAngle;
        Vec3 childScale;
    };
    for (const Case& c : {Case{{1, 2, 0}, {1, 1, 1}, 0, {1, 1, 1}}, Case{{-3, 1, 0}, {2, 2, 1}, 90, {1, 1, 1}},
                          Case{{0, 0, 0}, {-1, 1, 1}, 0, {1, 1, 1}},   // mirrored parent
                          Case{{2, 0, 0}, {1, 1, 1}, 30, {-1, 1, 0}},  // mirrored child with a z scale of 0
                          Case{{0, 5, 0}, {1, 1, 1}, 0, {0, 1, 1}}}) { // a flattened child
        auto& parent = Make("Parent");
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalScale(c.parentScale);
        parent.GetTransform().SetLocalEulerAngles({0, 0, c.parentAngle});
        Make("First", &parent);
        auto& child = Make("Child");
        child.GetTransform().SetPosition({4, 3, 1});
        child.GetTransform().SetLocalScale(c.childScale);
        const Vec3 before = child.GetTransform().Position();
        const Vec3 scaleBefore = child.GetTransform().LossyScale();
        ASSERT_TRUE(child.GetTransform().SetParent(&parent.GetTransform()));
        EXPECT_EQ(child.GetTransform().Position(), before);
        EXPECT_EQ(child.GetTransform().LossyScale(), scaleBefore);
        EXPECT_EQ(child.GetTransform().SiblingIndex(), 1);
        child.GetTransform().SetParent(nullptr);
        EXPECT_EQ(child.GetTransform().Position(), before);
        EXPECT_EQ(child.GetTransform().LocalScale(), c.childScale);
    }
}

TEST_F(Transforms, CyclesAreRefusedAndTheSameParentChangesNothing) {
    auto& a = Make("A");
    auto& b = Make("B", &a);
    auto& c = Make("C", &a);
    EXPECT_FALSE(a.GetTransform().SetParent(&b.GetTransform()));
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(b.GetTransform().SetParent(&a.GetTransform()));
    EXPECT_EQ(b.GetTransform().SiblingIndex(), 0); // not moved to the end
    EXPECT_EQ(c.GetTransform().SiblingIndex(), 1);
}

TEST_F(Transforms, LocalValuesReadBackAsSetAndAnglesWrap) {
    auto& o = Make("O");
    Transform& t = o.GetTransform();
    t.SetLocalPosition({621.f, 0.1f, -32000.f});
    EXPECT_EQ(t.LocalPosition().x, 621.f);
    EXPECT_EQ(t.LocalPosition().z, -32000.f);
    t.SetLocalEulerAngles({0, 0, -90});
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 270);
    t.SetLocalEulerAngles({0, 0, 725});
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 5);
    t.SetLocalEulerAngles({0, 180, 0});
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().y, 180);
}

TEST_F(Transforms, WorldValuesFollowAParentAtOnce) {
    auto& parent = Make("P");
    auto& child = Make("C", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    const auto version = child.GetTransform().Version();
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NE(child.GetTransform().Version(), version);
    EXPECT_EQ(child.GetTransform().Position(), Vec3(0, 1, 0));
    parent.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(child.GetTransform().InverseTransformPoint({0, 0, 0}), Vec3(-1, 0, 0)); // no division by zero
    EXPECT_TRUE(child.GetTransform().InverseTransformPoint({3, 3, 0}).IsFinite());
}

} // namespace
} // namespace Mirrowen::Engine
