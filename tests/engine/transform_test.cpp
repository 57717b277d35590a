#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using Transforms = Testing::WorldTest;

// A product of matrices is each element's four terms summed from zero in turn, to the bit: a world pose worked out
// through a parent is the same whichever way the product is computed, signed zeros, infinities and NaNs included.
TEST(Matrices, AProductSumsEachElementsTermsInTurn) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const auto bySum = [](const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += a.At(row, k) * b.At(k, c);
                r.At(row, c) = sum;
            }
        return r;
    };
    const Mat4 turned = Mat4::TRS({1.5f, -2.25f, 0.1f}, Quat::Euler(0, 0, 37) * Quat::Euler(10, 0, 0), {1.06f, 3, -1});
    const Mat4 far = Mat4::TRS({15.36f, 1e7f, -10}, Quat::Euler(0, 0, 123.4f), {0.001f, 1e-20f, 0});
    Mat4 odd;
    const float values[] = {-0.f, 1e-40f, -3e38f, 3e38f, 0.1f, -7, inf, 1, 0, -0.f, 2.5f, nan, 1e-3f, -inf, 1e30f, 0};
    std::copy(std::begin(values), std::end(values), odd.m);
    Mat4 negativeZeros;
    for (float& v : negativeZeros.m)
        v = -0.f;
    const Mat4 all[] = {Mat4{}, turned, far, odd, negativeZeros};
    for (const Mat4& a : all)
        for (const Mat4& b : all) {
            const Mat4 product = a * b, expected = bySum(a, b);
            EXPECT_EQ(std::memcmp(product.m, expected.m, sizeof product.m), 0)
                << "matrices " << (&a - all) << " and " << (&b - all);
        }
}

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

// A place among siblings, asked for under a parent or at the root: only a real move counts as a change of the
// hierarchy, so that what is kept from its shape stands while the place does.
TEST_F(Transforms, ASiblingIndexCountsAsAChangeOnlyWhenThePlaceMoves) {
    struct Case {
        const char* what;
        bool rooted;
        int item, index;
        std::vector<int> order; // the siblings' numbers afterwards
        bool counted;
    };
    for (const Case& c :
         {Case{"first to 0", false, 0, 0, {0, 1, 2}, false}, Case{"first below 0", false, 0, -5, {0, 1, 2}, false},
          Case{"middle to its place", false, 1, 1, {0, 1, 2}, false},
          Case{"last past the end", false, 2, 1 << 30, {0, 1, 2}, false},
          Case{"last to the end", false, 2, 2, {0, 1, 2}, false},
          Case{"first to the end", false, 0, 1 << 30, {1, 2, 0}, true},
          Case{"last to the front", false, 2, 0, {2, 0, 1}, true},
          Case{"middle down one", false, 1, 2, {0, 2, 1}, true},
          Case{"root to its place", true, 1, 1, {0, 1, 2}, false},
          Case{"root to the front", true, 2, 0, {2, 0, 1}, true}}) {
        SCOPED_TRACE(c.what);
        SceneObject* parent = c.rooted ? nullptr : &Make("Parent");
        std::vector<SceneObject*> items;
        for (int i = 0; i < 3; ++i)
            items.push_back(&Make("Item" + std::to_string(i), parent));
        // At the root the scene's own objects come first; the items' places are counted from the first of them.
        const int base = items[0]->GetTransform().SiblingIndex();
        const std::uint64_t before = Transform::HierarchyChangeCount();
        items[static_cast<std::size_t>(c.item)]->GetTransform().SetSiblingIndex(
            c.index < 0 || c.index >= 1 << 30 ? c.index : base + c.index);
        EXPECT_EQ(Transform::HierarchyChangeCount() != before, c.counted);
        for (std::size_t at = 0; at < c.order.size(); ++at)
            EXPECT_EQ(items[static_cast<std::size_t>(c.order[at])]->GetTransform().SiblingIndex(),
                      base + static_cast<int>(at));
        for (SceneObject* o : items)
            DestroyImmediate(*o);
        if (parent)
            DestroyImmediate(*parent);
    }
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

TEST_F(Transforms, WatchedTransformsThatMoveAreListedOnceUntilTheListIsEmptied) {
    auto& parent = Make("P");
    auto& child = Make("C", &parent);
    auto& other = Make("O");
    Transform& c = child.GetTransform();
    const auto listed = [&](const Transform& t) {
        const auto& moved = Transform::MovedWatched();
        return std::count(moved.begin(), moved.end(), &t);
    };
    c.Watch();
    Transform::ForgetMoved();
    c.Version();                                  // a clean pose, so the next move is one
    parent.GetTransform().SetPosition({1, 0, 0}); // moved through its parent, which nobody watches
    c.SetLocalPosition({2, 0, 0});                // and again before anyone looked
    other.GetTransform().SetPosition({3, 0, 0});  // not watched
    EXPECT_EQ(listed(c), 1);
    EXPECT_EQ(listed(parent.GetTransform()), 0);
    EXPECT_EQ(listed(other.GetTransform()), 0);
    Transform::ForgetMoved();
    c.SetLocalPosition({4, 0, 0}); // still dirty, unread: its Version has not moved, nor is it listed
    EXPECT_EQ(listed(c), 0);
    c.Version();
    c.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(listed(c), 1);
    // One watch of two let go keeps it listed; the last takes it off, and so does its end.
    c.Watch();
    c.Unwatch();
    EXPECT_EQ(listed(c), 1);
    c.Unwatch();
    EXPECT_EQ(listed(c), 0);
    c.Watch();
    c.Version();
    c.SetLocalPosition({6, 0, 0});
    EXPECT_EQ(listed(c), 1);
    world.DestroyImmediate(parent);
    Frames(3); // the memory goes at the end of the next frame
    EXPECT_EQ(Transform::MovedWatchedCount(), 0u);
    for (const Transform* t : Transform::MovedWatched())
        EXPECT_EQ(t, nullptr); // nothing left pointing at what was freed
}

TEST_F(Transforms, ATransformTakenOffTheMovedLeavesAGapAndTheOthersKeepTheirOrder) {
    Transform& a = Make("A").GetTransform();
    Transform& b = Make("B").GetTransform();
    Transform& c = Make("C").GetTransform();
    for (Transform* t : {&a, &b, &c})
        t->Watch();
    Transform::ForgetMoved();
    const auto move = [](Transform& t, float x) {
        t.Version(); // a clean pose, so the next move is one
        t.SetPosition({x, 0, 0});
    };
    move(a, 1);
    move(b, 1);
    move(c, 1);
    b.Unwatch();
    EXPECT_EQ(Transform::MovedWatched(), (std::vector<Transform*>{&a, nullptr, &c}));
    EXPECT_EQ(Transform::MovedWatchedCount(), 2u);
    b.Watch(); // watched again and moved, it goes to the end
    move(b, 2);
    move(a, 2); // still listed: not twice
    EXPECT_EQ(Transform::MovedWatched(), (std::vector<Transform*>{&a, nullptr, &c, &b}));
    EXPECT_EQ(Transform::MovedWatchedCount(), 3u);
    Transform::ForgetMoved();
    EXPECT_TRUE(Transform::MovedWatched().empty());
    move(c, 3);
    EXPECT_EQ(Transform::MovedWatched(), (std::vector<Transform*>{&c}));
    for (Transform* t : {&a, &b, &c})
        t->Unwatch();
    EXPECT_EQ(Transform::MovedWatchedCount(), 0u);
}

// The drawing reads a transform's entry in the table of versions instead of the transform, and works out its pose
// again only when the entry moved from a version it read through Version(): whatever moves a pose must move the entry
// of every transform whose pose it moves, and the entry always reads as Version() does.
TEST_F(Transforms, AnEntryInTheTableOfVersionsStandsOnlyWhileThePoseDoes) {
    struct Case {
        const char* what;
        void (*change)(Transform& parent, Transform& child, Transform& grandchild, Transform& other);
    };
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&, Transform&, Transform&) {}},
        {"the child moved",
         [](Transform&, Transform& c, Transform&, Transform&) {
             c.SetLocalPosition({2, 0, 0});
         }},
        {"the parent turned, and its children with it",
         [](Transform& p, Transform&, Transform&, Transform&) {
             p.SetLocalEulerAngles({0, 0, 90});
         }},
        {"the child moved, then its parent, before anyone read either",
         [](Transform& p, Transform& c, Transform&, Transform&) {
             c.SetLocalPosition({2, 0, 0});
             p.SetLocalScale({2, 2, 1});
         }},
        {"the parent moved twice, its grandchild read in between",
         [](Transform& p, Transform&, Transform& g, Transform&) {
             p.SetLocalPosition({0, 3, 0});
             g.Position();
             p.SetLocalPosition({0, 4, 0});
         }},
        {"the grandchild turned and the child moved",
         [](Transform&, Transform& c, Transform& g, Transform&) {
             g.SetLocalRotation(Quat::Euler(0, 0, 45));
             c.SetLocalPosition({0, 1, 0});
         }},
        {"the child went to another parent, its world pose kept",
         [](Transform&, Transform& c, Transform&, Transform& o) { c.SetParent(&o); }},
        {"the child went to another parent, its local pose kept",
         [](Transform&, Transform& c, Transform&, Transform& o) { c.SetParent(&o, false); }},
        {"the child left its parent, its local pose kept",
         [](Transform&, Transform& c, Transform&, Transform&) { c.SetParent(nullptr, false); }},
        {"the other moved, and nothing of the parent's",
         [](Transform&, Transform&, Transform&, Transform& o) {
             o.SetPosition({-5, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        Transform& parent = Make("P").GetTransform();
        Transform& child = Make("C", &parent.Owner()).GetTransform();
        Transform& grandchild = Make("G", &child.Owner()).GetTransform();
        Transform& other = Make("O").GetTransform();
        parent.SetLocalPosition({1, 1, 0});
        child.SetLocalPosition({1, 0, 0});
        grandchild.SetLocalPosition({0, 1, 0});
        other.SetLocalPosition({0, 0, 0});
        other.SetLocalScale({3, 3, 1});
        Transform* all[] = {&parent, &child, &grandchild, &other};
        std::uint32_t kept[4];
        Mat4 poses[4];
        for (int i = 0; i < 4; ++i) {
            kept[i] = all[i]->Version(); // as the drawing keeps it: read through Version, the pose clean
            poses[i] = all[i]->LocalToWorld();
        }
        c.change(parent, child, grandchild, other);
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t entry = Transform::Versions()[all[i]->Slot()];
            const bool posed = std::equal(std::begin(poses[i].m), std::end(poses[i].m), all[i]->LocalToWorld().m);
            if (!posed) {
                EXPECT_NE(entry, kept[i]) << c.what << ": transform " << i;
            }
            EXPECT_EQ(entry, all[i]->Version()) << c.what << ": transform " << i;
        }
        for (Transform* t : {&parent, &other})
            world.DestroyImmediate(t->Owner());
    }
}

// SetPose is SetPosition, then SetRotation, then Version, each part only when asked: the same bits in every value
// read back, on the transform and below it, and the same counts and lists, wherever it stands and whatever was read.
TEST_F(Transforms, SettingAPoseAtOnceIsSettingItsPartsInTurn) {
    const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    struct Case {
        const char* what;
        bool parented, flatParent, widget, watched, readBefore;
    };
    const Case cases[] = {
        {"a root, read before", false, false, false, true, true},
        {"a root left unread since it last moved", false, false, false, true, false},
        {"under a parent moved, turned and scaled", true, false, false, true, true},
        {"under a parent flat on one axis", true, true, false, false, true},
        {"a widget nobody watches", true, false, true, false, true},
    };
    const Vec3 position{3.25f, -2.5f, 0.75f};
    const Quat rotation = Quat::Euler(0, 0, 37) * Quat::Euler(10, 0, 0);
    for (const Case& c : cases)
        for (const unsigned parts : {0u, Transform::PosePosition, Transform::PoseRotation,
                                     Transform::PosePosition | Transform::PoseRotation}) {
            struct Twin {
                Transform *parent, *self, *child;
                std::uint32_t selfFrom, childFrom;
                std::uint64_t changes, widgetMoves, widgetPoses;
            } twins[2];
            for (Twin& t : twins) {
                t.parent = &Make("P").GetTransform();
                t.parent->SetLocalPosition({1, 2, 0});
                t.parent->SetLocalEulerAngles({0, 0, 30});
                t.parent->SetLocalScale(c.flatParent ? Vec3{0, 2, 1} : Vec3{2, 0.5f, 1});
                t.self = &Make("S", c.parented ? &t.parent->Owner() : nullptr).GetTransform();
                t.child = &Make("C", &t.self->Owner()).GetTransform();
                t.self->SetLocalPosition({-1, 0.5f, 2});
                t.self->SetLocalEulerAngles({0, 0, 100});
                t.child->SetLocalPosition({0, 1, 0});
                if (c.widget)
                    t.self->MarkWidget();
                if (c.watched)
                    t.self->Watch();
            }
            for (int i = 0; i < 2; ++i) {
                Twin& t = twins[i];
                Transform::ForgetMoved();
                t.childFrom = t.child->Version();
                t.selfFrom = t.self->Version();
                if (!c.readBefore)
                    t.self->SetLocalScale({1, 1, 1}); // dirty and unread as the pose is set
                t.self->SetHasChanged(false);
                t.child->SetHasChanged(false);
                const std::uint32_t changes = Transform::ChangeCount();
                const std::uint64_t moves = Transform::WidgetMoveCount(), poses = Transform::WidgetPoseCount();
                std::uint32_t version;
                if (i == 0) {
                    if (parts & Transform::PosePosition)
                        t.self->SetPosition(position);
                    if (parts & Transform::PoseRotation)
                        t.self->SetRotation(rotation);
                    version = t.self->Version();
                } else {
                    version = t.self->SetPose(position, rotation, parts);
                }
                EXPECT_EQ(version, t.self->Version()) << c.what << ", parts " << parts;
                t.selfFrom = version - t.selfFrom;
                t.childFrom = t.child->Version() - t.childFrom;
                t.changes = Transform::ChangeCount() - changes;
                t.widgetMoves = Transform::WidgetMoveCount() - moves;
                t.widgetPoses = Transform::WidgetPoseCount() - poses;
                const auto& moved = Transform::MovedWatched();
                EXPECT_EQ(std::count(moved.begin(), moved.end(), t.self), c.watched && (parts || !c.readBefore))
                    << c.what << ", parts " << parts;
            }
            const Twin &a = twins[0], &b = twins[1];
            const std::string what = std::string(c.what) + ", parts " + std::to_string(parts);
            EXPECT_TRUE(same(a.self->LocalPosition(), b.self->LocalPosition())) << what;
            EXPECT_TRUE(same(a.self->LocalRotation(), b.self->LocalRotation())) << what;
            EXPECT_TRUE(same(a.self->LocalEulerAngles(), b.self->LocalEulerAngles())) << what;
            EXPECT_TRUE(same(a.self->LocalToWorld(), b.self->LocalToWorld())) << what;
            EXPECT_TRUE(same(a.child->LocalToWorld(), b.child->LocalToWorld())) << what;
            EXPECT_EQ(a.self->HasChanged(), b.self->HasChanged()) << what;
            EXPECT_EQ(a.child->HasChanged(), b.child->HasChanged()) << what;
            EXPECT_EQ(a.selfFrom, b.selfFrom) << what;
            EXPECT_EQ(a.childFrom, b.childFrom) << what;
            EXPECT_EQ(a.changes, b.changes) << what;
            EXPECT_EQ(a.widgetMoves, b.widgetMoves) << what;
            EXPECT_EQ(a.widgetPoses, b.widgetPoses) << what;
            for (const Twin& t : twins) {
                for (const Transform* x : {t.self, t.child})
                    EXPECT_EQ(Transform::Versions()[x->Slot()], x->Version()) << what;
                if (c.watched)
                    t.self->Unwatch();
                world.DestroyImmediate(t.parent->Owner());
                if (!c.parented)
                    world.DestroyImmediate(t.self->Owner());
            }
        }
}

// A slot given back by a transform that went is taken by one made later, whose versions go on from the last one left
// there: a drawing that kept the one that went never finds its version standing in the newcomer's entry.
TEST_F(Transforms, ASlotGivenBackGoesOnFromTheVersionLeftInIt) {
    SceneObject& gone = Make("Gone");
    Transform& t = gone.GetTransform();
    for (float x : {1.f, 2.f, 3.f}) {
        t.Version();
        t.SetPosition({x, 0, 0});
    }
    const std::uint32_t slot = t.Slot(), last = t.Version();
    EXPECT_EQ(Transform::Versions()[slot], last);
    world.DestroyImmediate(gone);
    Frames(3); // the memory goes at the end of the next frame
    bool taken = false;
    for (int i = 0; i < 8 && !taken; ++i) {
        const Transform& made = Make("Made").GetTransform();
        if (made.Slot() == slot) {
            taken = true;
            EXPECT_GT(made.Version(), last);
            EXPECT_EQ(Transform::Versions()[slot], made.Version());
        }
    }
    EXPECT_TRUE(taken);
}

} // namespace
} // namespace Mirrowen::Engine
