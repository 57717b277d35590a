// Queries see the scene as it stands, shapes are mapped through their parents, and casts follow the global switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/physics/layers.hpp"
#include "physics_fixture.hpp"
#include "testing/allocation_counter.hpp"

namespace Mirrowen::Engine::PhysicsTesting {
namespace {

using Queries = PhysicsTest;

// Counts the trigger calls it hears, allocating nothing.
class TriggerCount : public Behaviour {
public:
    int heard = 0;

protected:
    void WhenTriggerEnter(Collider2D&) override { ++heard; }
    void WhenTriggerStay(Collider2D&) override { ++heard; }
    void WhenTriggerExit(Collider2D&) override { ++heard; }
};
MW_COMPONENT(TriggerCount, Behaviour);

TEST_F(Queries, SeeTransformShapeLayerAndEnabledChangesAtOnce) {
    BoxCollider2D& box = Static("Box", {0, 0});
    Frames(1);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));

    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}).Get(), &box);
    EXPECT_EQ(box.GetBounds().center, (Vec3{5, 0, 0}));

    box.SetSize({4, 1});
    EXPECT_TRUE(Physics2D::OverlapPoint({6.9f, 0}));
    EXPECT_EQ(box.GetBounds().extents, (Vec3{2, 0.5f, 0}));

    box.Owner().SetLayer(Layers::Unhittable);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}));                                     // skipped by default
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}, LayerMask{1u << Layers::Unhittable})); // unless asked for
    box.Owner().SetLayer(Layers::Floor);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}, LayerMaskOf({"L_SHELF"})));
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}, LayerMaskOf({"L_SHELF", "L_FLOOR"})));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}));
    EXPECT_EQ(box.GetBounds(), Bounds{});
    box.SetEnabled(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}));
}

// A query brings up only what moved since the one before: moves through parents nobody watches, many at once or one
// alone, a collider moved while switched off, one moved and destroyed, and one put under a body without moving.
TEST_F(Queries, FollowWhatMovedSinceTheLastOne) {
    auto& grand = Make("Grand");
    auto& mid = Make("Mid", &grand);
    BoxCollider2D& deep = Static("Deep", {0, 0}, &mid);
    std::vector<BoxCollider2D*> row;
    for (int i = 0; i < 12; ++i)
        row.push_back(&Static("Row" + std::to_string(i), {static_cast<float>(i), 10}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).Get(), &deep);

    grand.GetTransform().SetPosition({0, 5, 0}); // one collider moved, through two parents
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}).Get(), &deep);
    for (BoxCollider2D* b : row) // most of the world at once
        b->GetTransform().SetPosition(b->GetTransform().Position() + Vec3{0, 10, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 10}));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 20}).Get(), row[3]);
    row[3]->GetTransform().SetPosition({3, 30, 0}); // and one of them alone
    EXPECT_EQ(Physics2D::OverlapPoint({3, 30}).Get(), row[3]);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 20}).Get(), row[4]);

    row[5]->SetEnabled(false);
    row[5]->GetTransform().SetPosition({5, 40, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 40}));
    row[5]->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 40}).Get(), row[5]);

    row[6]->GetTransform().SetPosition({6, 50, 0});
    world.DestroyImmediate(row[6]->Owner());
    EXPECT_FALSE(Physics2D::OverlapPoint({6, 50}));
    Frames(3); // its memory gone
    row[7]->GetTransform().SetPosition({7, 50, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({7, 50}).Get(), row[7]);

    // Put under a falling body where it stands, the box is the body's: it lands on the floor with it.
    Floor();
    auto& faller = Make("Faller");
    faller.GetTransform().SetPosition({-5, 3, 0});
    faller.Add<Rigidbody2D>();
    BoxCollider2D& box = Static("Box", {-5, 3});
    Frames(1);
    box.GetTransform().SetParent(&faller.GetTransform());
    RunFor(3);
    EXPECT_NEAR(faller.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(box.AttachedRigidbody().Get(), faller.Get<Rigidbody2D>().Get());
}

// A sync after a few moves goes from each moved transform to what stands on it: two colliders on one object, a body
// and its collider, colliders switched off and on, destroyed, or left alone by a body that went; and, with places in
// the table taken and freed in every order, each of many things moved alone.
TEST_F(Queries, FindWhatStandsOnEachMovedTransform) {
    for (int i = 0; i < 40; ++i) // enough that a few moves are looked at one by one
        Static("Filler" + std::to_string(i), {static_cast<float>(i), -50});
    auto& x = Make("X");
    BoxCollider2D& box = x.Add<BoxCollider2D>();
    CircleCollider2D& circle = x.Add<CircleCollider2D>();
    circle.SetOffset({3, 0});
    const auto movedTo = [&](float y) {
        x.GetTransform().SetPosition({0, y, 0});
        return std::vector<Collider2D*>{Physics2D::OverlapPoint({0, y}).Get(), Physics2D::OverlapPoint({3, y}).Get()};
    };
    using Found = std::vector<Collider2D*>;
    EXPECT_EQ(movedTo(1), (Found{&box, &circle}));
    circle.SetEnabled(false);
    EXPECT_EQ(movedTo(2), (Found{&box, nullptr}));
    circle.SetEnabled(true);
    box.SetEnabled(false);
    EXPECT_EQ(movedTo(3), (Found{nullptr, &circle}));
    box.SetEnabled(true);
    auto& body = x.Add<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(movedTo(4), (Found{&box, &circle}));
    EXPECT_EQ(body.Position(), (Vec2{0, 4}));
    world.DestroyImmediate(body);
    EXPECT_EQ(movedTo(5), (Found{&box, &circle}));
    world.DestroyImmediate(circle);
    EXPECT_EQ(movedTo(6), (Found{&box, nullptr}));

    std::vector<BoxCollider2D*> many;
    for (int i = 0; i < 300; ++i)
        many.push_back(&Static("Many" + std::to_string(i), {static_cast<float>(i) * 2, 100}));
    for (int i = 0; i < 300; i += 3) // freed places in the midst of taken ones
        world.DestroyImmediate(many[static_cast<std::size_t>(i)]->Owner());
    for (int i = 1; i < 300; i += 3)
        many[static_cast<std::size_t>(i)]->SetEnabled(false);
    for (int i = 1; i < 300; i += 6)
        many[static_cast<std::size_t>(i)]->SetEnabled(true);
    for (int i = 0; i < 300; ++i) {
        const bool there = i % 3 == 2 || (i % 3 == 1 && i % 6 == 1);
        if (i % 3 == 0)
            continue;
        Transform& t = many[static_cast<std::size_t>(i)]->GetTransform();
        t.SetPosition(t.Position() + Vec3{0, 10, 0});
        EXPECT_EQ(Physics2D::OverlapPoint({static_cast<float>(i) * 2, 110}).Get(),
                  there ? many[static_cast<std::size_t>(i)] : nullptr)
            << i;
        EXPECT_FALSE(Physics2D::OverlapPoint({static_cast<float>(i) * 2, 100})) << i;
    }
}

// A figure: a body with colliders on its children, carried about. Each change leaves what a sync compares of a collider
// (the body it is on, the map its pieces came from, which colliders stand on a transform) to be found again; after
// each, every part must be found where it stands and nowhere else.
TEST_F(Queries, ACarriedFiguresPartsAreFoundWhereTheyStandAfterEachChange) {
    for (int i = 0; i < 40; ++i) // enough that a few moves are looked at one by one
        Static("Filler" + std::to_string(i), {static_cast<float>(i), -50});
    auto& figure = Make("Figure");
    std::vector<SceneObject*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(&Make("Part" + std::to_string(i), &figure));
        parts.back()->GetTransform().SetLocalPosition({static_cast<float>(i) * 2, 0, 0});
        parts.back()->Add<BoxCollider2D>();
    }
    BoxCollider2D& second = parts[1]->Add<BoxCollider2D>(); // two on one part
    second.SetOffset({0, 0.5f});
    auto& body = figure.Add<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    const auto carriedTo = [&](Vec2 to) { figure.GetTransform().SetPosition({to.x, to.y, 0}); };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"carried",
         [&] {
             carriedTo({1, 3});
         }},
        {"carried again",
         [&] {
             carriedTo({-2, 7});
         }},
        {"a part moved on the figure as it was carried",
         [&] {
             parts[2]->GetTransform().SetLocalPosition({5, 1, 0});
             carriedTo({3, 3});
         }},
        {"the figure turned",
         [&] {
             figure.GetTransform().SetEulerAngles({0, 0, 90});
         }},
        {"the figure turned back and carried",
         [&] {
             figure.GetTransform().SetEulerAngles({0, 0, 0});
             carriedTo({4, -2});
         }},
        {"the first part's collider switched off and on, the last made taking its place",
         [&] {
             parts[0]->Get<BoxCollider2D>()->SetEnabled(false);
             carriedTo({6, 1});
             parts[0]->Get<BoxCollider2D>()->SetEnabled(true);
         }},
        {"the body gone, the parts standing alone",
         [&] {
             world.DestroyImmediate(body);
             carriedTo({2, 9});
         }},
        {"a body again",
         [&] {
             figure.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
             carriedTo({-4, 4});
         }},
        {"a part left the figure where it stood, the figure carried on",
         [&] {
             parts[3]->GetTransform().SetParent(nullptr);
             carriedTo({8, 8});
         }},
    };
    std::vector<Vec3> before;
    for (SceneObject* part : parts)
        before.push_back(part->GetTransform().TransformPoint({0, -0.25f, 0}));
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Vec3 p = parts[i]->GetTransform().TransformPoint({0, -0.25f, 0});
            const Collider2D* mine = parts[i]->Get<BoxCollider2D>().Get();
            EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}).Get(), mine) << i;
            if (const Vec3 was = std::exchange(before[i], p); std::fabs(was.x - p.x) + std::fabs(was.y - p.y) > 1.5f) {
                EXPECT_NE(Physics2D::OverlapPoint({was.x, was.y}).Get(), mine) << i << " where it stood";
            }
        }
        const Vec3 p = parts[1]->GetTransform().TransformPoint({0, 0.75f, 0});
        EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}).Get(), &second);
    }
}

// Queries read each collider's layer as it is now, whichever way it came to be: set on the object, on another object
// (which changes nothing here), set and put back between two queries, or copied with the object.
TEST_F(Queries, ReadEachCollidersLayerAsItIsNow) {
    BoxCollider2D& box = Static("Box", {0, 0});
    SceneObject& other = Make("Other");
    const LayerMask water{1u << Layers::Water};
    const auto inWater = [&](Vec2 at) { return Physics2D::OverlapPoint(at, water).Get(); };
    struct Step {
        const char* change;
        std::function<void()> make;
        bool boxInWater;
    };
    SceneObject* copy = nullptr;
    const Step steps[] = {
        {"as made", [] {}, false},
        {"set on its object", [&] { box.Owner().SetLayer(Layers::Water); }, true},
        {"set on another object", [&] { other.SetLayer(Layers::Floor); }, true},
        {"set and put back", [&] { box.Owner().SetLayer(0), box.Owner().SetLayer(Layers::Water); }, true},
        {"copied with the object", [&] { copy = SceneObject::Instantiate(box.Owner()); }, true},
        {"set back", [&] { box.Owner().SetLayer(0); }, false},
    };
    for (const Step& s : steps) {
        s.make();
        EXPECT_EQ(inWater({0, 0}) == &box, s.boxInWater) << s.change;
        EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 10, water).collider.Get() == &box, s.boxInWater) << s.change;
    }
    ASSERT_TRUE(copy);
    copy->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(inWater({10, 0})) << "the copy keeps the layer it was copied with";
}

// A collider's overlap asked again gives what a first look gives, whatever changed between the two: each case asks,
// changes one thing, and asks again.
TEST_F(Queries, AskedAgainSeeWhatChangedBetween) {
    struct Case {
        const char* change;
        std::vector<std::string> expected; // by name, in the order of making
        bool queriesHitTriggers = true;
    };
    const Case cases[] = {
        {"nothing", {"A"}},
        {"move the other onto it", {"A", "B"}},
        {"move it onto the other", {"B"}},
        {"move the parent of what it meets", {}},
        {"reparent what it meets", {}},
        {"layer", {}},
        {"mask", {}},
        {"switch off what it meets", {}},
        {"destroy what it meets", {}},
        {"make one over it", {"A", "C"}},
        {"shrink what it meets", {}},
        {"grow it", {"A", "B"}},
        {"grow it switched off", {"A", "B"}},
        {"trigger", {}, false},
        {"queries hit triggers", {}},
        {"body out of the simulation", {}},
        {"a step moves a body onto it", {"A", "B"}},
    };
    for (const Case& c : cases) {
        const std::string change = c.change;
        auto& holder = Make("Holder");
        BoxCollider2D& a = Static("A", {0.8f, 0}, &holder);
        BoxCollider2D& b = Static("B", {3, 0});
        BoxCollider2D& q = Static("Q", {0, 0});
        Physics2D::SetQueriesHitTriggers(c.queriesHitTriggers);
        if (change == "queries hit triggers")
            a.SetIsTrigger(true);
        if (change == "body out of the simulation" || change == "a step moves a body onto it") {
            auto& rb = (change == "a step moves a body onto it" ? b : a).Owner().Add<Rigidbody2D>();
            rb.SetBodyType(RigidbodyType2D::Kinematic);
        }
        if (change == "grow it switched off")
            q.SetEnabled(false);
        Ref<Collider2D> hits[8];
        ASSERT_EQ(Physics2D::OverlapCollider(q, hits, DefaultQueryLayers), 1) << change;

        std::vector<Ref<SceneObject>> made{Ref<SceneObject>(&holder), Ref<SceneObject>(&b.Owner()),
                                           Ref<SceneObject>(&q.Owner())};
        LayerMask mask = DefaultQueryLayers;
        if (change == "move the other onto it") {
            b.GetTransform().SetPosition({0.5f, 0, 0});
        } else if (change == "move it onto the other") {
            q.GetTransform().SetPosition({3, 0, 0});
        } else if (change == "move the parent of what it meets") {
            holder.GetTransform().SetPosition({0, 5, 0});
        } else if (change == "reparent what it meets") {
            auto& away = Make("Away");
            away.GetTransform().SetPosition({9, 9, 0});
            a.GetTransform().SetParent(&away.GetTransform(), false);
            made.emplace_back(&away);
        } else if (change == "layer") {
            a.Owner().SetLayer(Layers::Unhittable);
        } else if (change == "mask") {
            mask = LayerMask{1u << Layers::Water};
        } else if (change == "switch off what it meets") {
            a.SetEnabled(false);
        } else if (change == "destroy what it meets") {
            world.DestroyImmediate(a.Owner());
        } else if (change == "make one over it") {
            made.emplace_back(&Static("C", {0, 0.3f}).Owner());
        } else if (change == "shrink what it meets") {
            a.SetSize({0.1f, 0.1f});
        } else if (change == "grow it" || change == "grow it switched off") {
            q.SetSize({6, 1});
        } else if (change == "trigger") {
            a.SetIsTrigger(true);
        } else if (change == "queries hit triggers") {
            Physics2D::SetQueriesHitTriggers(false);
        } else if (change == "body out of the simulation") {
            a.Owner().Get<Rigidbody2D>()->SetSimulated(false);
        } else if (change == "a step moves a body onto it") {
            b.Owner().Get<Rigidbody2D>()->SetVelocity({-40, 0});
            while (b.GetTransform().Position().x >= 1)
                Frames(1);
        }
        const int n = Physics2D::OverlapCollider(q, hits, mask);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(hits[i]->Owner().Name());
        EXPECT_EQ(names, c.expected) << change;
        Physics2D::SetQueriesHitTriggers(true);
        for (const Ref<SceneObject>& o : made)
            if (o)
                world.DestroyImmediate(*o);
    }
}

// A small query inside the box of a wide one asked before it (a point under a finger, inside the carried thing) sees
// what changed between: what moved or was carried by a step, made, switched off, destroyed or rebuilt.
TEST_F(Queries, AQueryInsideTheLastOnesBoxSeesWhatChangedBetween) {
    struct Case {
        const char* change;
        std::vector<std::string> expected; // by name, in the order of making
        Vec2 at{1, 0};                     // the point asked about
    };
    const Case cases[] = {
        {"nothing", {"A"}},
        {"nothing, the point outside the wide box", {"B"}, {6, 0}},
        {"the other moved onto the point", {"A", "B"}},
        {"it moved away", {}},
        {"its shape moved away", {}},
        {"switched off", {}},
        {"destroyed", {}},
        {"one made over the point", {"A", "C"}},
        {"its body out of the simulation", {}},
        {"a step carries the other onto the point", {"A", "B"}},
    };
    for (const Case& c : cases) {
        const std::string change = c.change;
        BoxCollider2D& a = Static("A", {1, 0});
        BoxCollider2D& b = Static("B", {6, 0});
        if (change == "its body out of the simulation")
            a.Owner().Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        if (change == "a step carries the other onto the point")
            b.Owner().Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        Ref<Collider2D> hits[8];
        ASSERT_EQ(Physics2D::OverlapBox({0, 0}, {6, 4}, 0, hits), 1) << change;

        std::vector<Ref<SceneObject>> made{Ref<SceneObject>(&a.Owner()), Ref<SceneObject>(&b.Owner())};
        if (change == "the other moved onto the point") {
            b.GetTransform().SetPosition({1.2f, 0, 0});
        } else if (change == "it moved away") {
            a.GetTransform().SetPosition({1, 9, 0});
        } else if (change == "its shape moved away") {
            a.SetOffset({0, 5});
        } else if (change == "switched off") {
            a.SetEnabled(false);
        } else if (change == "destroyed") {
            world.DestroyImmediate(a.Owner());
        } else if (change == "one made over the point") {
            made.emplace_back(&Static("C", {1.3f, 0.2f}).Owner());
        } else if (change == "its body out of the simulation") {
            a.Owner().Get<Rigidbody2D>()->SetSimulated(false);
        } else if (change == "a step carries the other onto the point") {
            b.Owner().Get<Rigidbody2D>()->SetVelocity({-40, 0});
            while (b.GetTransform().Position().x >= 1.4f)
                Frames(1);
        }
        const int n = Physics2D::OverlapCircle(c.at, 0.05f, hits);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(hits[i]->Owner().Name());
        EXPECT_EQ(names, c.expected) << change;
        for (const Ref<SceneObject>& o : made)
            if (o)
                world.DestroyImmediate(*o);
    }
}

TEST_F(Queries, ShapesFollowScaledRotatedAndMirroredParents) {
    struct Case {
        Vec3 scale;
        float turn;   // degrees about z
        Vec2 inside;  // a world point in the child's box
        Vec2 outside; // where the box would be without the parent's mapping
    };
    // The child box (size 1) sits at local (2, 0) under the parent at the origin.
    const Case cases[] = {
        {{2, 1, 1}, 0, {4, 0}, {2.2f, 0.6f}},
        {{-1, 1, 1}, 0, {-2, 0}, {2, 0}},
        {{1, -1, 0}, 90, {0, 2}, {2, 0}}, // turned a quarter; a z scale of 0 changes nothing in 2D
        {{-2, 0.5f, 1}, 0, {-4.9f, 0.2f}, {-4, 0.3f}},
    };
    for (const Case& c : cases) {
        auto& parent = Make("Parent");
        parent.GetTransform().SetLocalScale(c.scale);
        parent.GetTransform().SetLocalEulerAngles({0, 0, c.turn});
        auto& box = Static("Child", {0, 0}, &parent);
        box.GetTransform().SetLocalPosition({2, 0, 0});
        EXPECT_EQ(Physics2D::OverlapPoint(c.inside).Get(), &box) << c.scale.x << "," << c.scale.y;
        EXPECT_FALSE(Physics2D::OverlapPoint(c.outside)) << c.scale.x << "," << c.scale.y;
        EXPECT_TRUE(box.GetBounds().Contains(Vec3(c.inside)));
        world.DestroyImmediate(parent);
    }
}

TEST_F(Queries, ConcavePolygonsAreHitOnlyWhereTheyAre) {
    // A U: two posts on a base, open at the top between x 1 and 2.
    auto& u = Static<PolygonCollider2D>("U", {0, 0});
    u.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({2.5f, 2.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 2}));
    // A ray down the gap lands on the base's top, not on the hull.
    RaycastHit2D hit = Physics2D::Raycast({1.5f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_EQ(hit.normal, (Vec2{0, 1}));
    // Across the gap: hits the right post's inner wall.
    hit = Physics2D::Raycast({1.2f, 2}, {1, 0});
    EXPECT_NEAR(hit.point.x, 2, 1e-4f);
    EXPECT_FALSE(Physics2D::OverlapCircle({1.5f, 2.5f}, 0.4f));
    EXPECT_TRUE(Physics2D::OverlapCircle({1.5f, 2.5f}, 0.6f));
    // A long outline of any length, mirrored, still stands.
    std::vector<Vec2> star;
    for (int i = 0; i < 40; ++i) {
        const float a = i * 2 * Pi / 40, r = i % 2 ? 1.f : 2.f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto& s = Static<PolygonCollider2D>("Star", {10, 0});
    s.GetTransform().SetLocalScale({-1, 1, 1});
    s.SetPoints(star);
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({10 - 1.9f, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({10 + 1.9f * std::cos(Pi / 40), 1.9f * std::sin(Pi / 40)}));
}

TEST_F(Queries, CastsStartingInsideZeroCastsAndMisses) {
    BoxCollider2D& box = Static("Box", {0, 0});
    box.SetSize({2, 2});
    Static("Far", {5, 0});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(hit.collider.Get(), &box);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vec2{0, 0}));
    RaycastHit2D all[8];
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, all), 2);
    EXPECT_EQ(all[1].collider->Owner().Name(), "Far");
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-4f);

    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->Owner().Name(), "Far");
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}).collider->Owner().Name(), "Far");
    Physics2D::SetQueriesStartInColliders(true);
    EXPECT_EQ(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}).collider.Get(), &box);

    // Zero length or direction: an overlap test at the start.
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {0, 0}).collider->Owner().Name(), "Far");
    EXPECT_EQ(Physics2D::Linecast({5, 0}, {5, 0}).collider->Owner().Name(), "Far");
    EXPECT_EQ(Physics2D::CircleCast({3, 0}, 0.5f, {1, 0}, 0).collider, Ref<Collider2D>{});

    // A miss reports nothing at (0, 0).
    hit = Physics2D::Raycast({0, 10}, {0, 1});
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.point, (Vec2{0, 0}));
    // Limited and endless lengths.
    EXPECT_FALSE(Physics2D::Raycast({-20, 0}, {1, 0}, 18));
    EXPECT_TRUE(Physics2D::Raycast({-20, 0}, {1, 0}, 19.5f));
    hit = Physics2D::Raycast({-9000, 0}, {1, 0});
    EXPECT_NEAR(hit.distance, 8999, 1e-2f);
}

TEST_F(Queries, ShapeCastsReportTheFirstTouch) {
    Static("Wall", {5, 0});
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4, 0.01f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.01f);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
    EXPECT_NEAR(hit.centroid.x, 4, 0.01f);
    // A box dropped onto the wall's top, square and turned: its centre stops half its height above.
    for (auto [angle, half] : {std::pair{0.f, 0.5f}, std::pair{45.f, 0.7071f}}) {
        hit = Physics2D::BoxCast({5, 5}, {1, 1}, angle, {0, -1});
        ASSERT_TRUE(hit) << angle;
        EXPECT_NEAR(hit.centroid.y, 0.5f + half, 0.01f) << angle;
        EXPECT_NEAR(hit.distance, 4.5f - half, 0.01f) << angle;
        EXPECT_EQ(hit.normal, (Vec2{0, 1})) << angle;
    }
    EXPECT_FALSE(Physics2D::BoxCast({0, 3}, {1, 1}, 0, {1, 0}, 20));
}

TEST_F(Queries, TriggersAndStableOrder) {
    auto& a = Static("A", {0, 0});
    auto& b = Static("B", {0.5f, 0});
    auto& t = Static<CircleCollider2D>("T", {0.2f, 0});
    t.SetIsTrigger(true);
    Ref<Collider2D> hits[Physics2D::MaxHits];
    ASSERT_EQ(Physics2D::OverlapPoint({0.25f, 0}, hits), 3);
    EXPECT_EQ(hits[0].Get(), &a);
    EXPECT_EQ(hits[1].Get(), &b);
    EXPECT_EQ(hits[2].Get(), &t);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.25f, 0}, hits), 2);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapBox({0.25f, 0}, {0.1f, 0.1f}, 45, std::span(hits, 1)), 1); // capped by the room
}

// A box asked over small shapes finds each that overlaps it, whether the shape lies deep inside, across an edge with
// its middle in or out, just over an edge from inside or outside, or in the box's bounds but beside the box itself,
// for a box turned, mirrored or flat, asked by its shape or by a collider.
TEST_F(Queries, BoxesFindSmallShapesInsideAcrossAndBesideTheirEdges) {
    struct Case {
        const char* what;
        float turn;   // of the asking box, degrees
        float mirror; // its x scale's sign, when asked by a collider
        Vec2 at;      // the small shape's place, in the asking box's frame (a 4 by 2 box about the origin)
        bool circle;  // a circle of radius 0.1, or a 0.2 box
        bool expected;
    };
    const Case cases[] = {
        {"deep inside", 0, 1, {0.5f, 0.3f}, false, true},
        {"deep inside, circle", 0, 1, {-1.2f, -0.5f}, true, true},
        {"across the right edge, middle in", 0, 1, {1.95f, 0}, false, true},
        {"across the right edge, middle out", 0, 1, {2.05f, 0}, false, true},
        {"middle on the edge", 0, 1, {2, 0.5f}, true, true},
        {"just over the top from outside", 0, 1, {0, 1.0999f}, true, true},
        {"clear of the top", 0, 1, {0, 1.102f}, true, false},
        {"just inside the left edge", 0, 1, {-1.9f, 0}, true, true},
        {"inside, turned", 30, 1, {1.5f, 0.6f}, false, true},
        {"inside, turned and mirrored", 30, -1, {1.5f, 0.6f}, false, true},
        {"in the turned box's bounds only", 30, 1, {2.53f, 0.39f}, true, false},
        {"in the turned box's bounds only, mirrored", 30, -1, {2.53f, 0.39f}, true, false},
        {"across a turned corner", 30, 1, {2.05f, 1.05f}, false, true},
    };
    for (const Case& c : cases) {
        const Vec2 at = Affine2::Pose({10, 5}, c.turn * Deg2Rad).Point(c.at);
        Collider2D* small = nullptr;
        if (c.circle) {
            auto& circle = Static<CircleCollider2D>("Small", at);
            circle.SetRadius(0.1f);
            small = &circle;
        } else {
            auto& box = Static("Small", at);
            box.SetSize({0.2f, 0.2f});
            small = &box;
        }
        auto& asking = Make("Asking");
        asking.GetTransform().SetPosition({10, 5, 0});
        asking.GetTransform().SetLocalEulerAngles({0, 0, c.turn});
        asking.GetTransform().SetLocalScale({c.mirror, 1, 1});
        auto& box = asking.Add<BoxCollider2D>();
        box.SetSize({4, 2});
        box.SetIsTrigger(true);
        Frames(1);
        // By its shape, the asking box finds itself as well.
        Ref<Collider2D> hits[Physics2D::MaxHits];
        const auto holds = [&](int n) {
            return std::any_of(hits, hits + n, [&](auto& h) { return h.Get() == small; });
        };
        const int byShape = Physics2D::OverlapBox({10, 5}, {4, 2}, c.turn, hits);
        EXPECT_EQ(holds(byShape), c.expected) << c.what << ", by its shape";
        EXPECT_EQ(byShape, c.expected ? 2 : 1) << c.what << ", by its shape";
        const int byCollider = Physics2D::OverlapCollider(box, hits);
        EXPECT_EQ(holds(byCollider), c.expected) << c.what << ", by a collider";
        EXPECT_EQ(byCollider, c.expected ? 1 : 0) << c.what << ", by a collider";
        world.DestroyImmediate(asking);
        world.DestroyImmediate(small->Owner());
    }
}

// Every overlap a query reports, and none other, is one the distance between the two shapes tells, whichever shape
// asks and whatever it meets: deep inside, across an edge or a corner, holding the other or held by it, in any order
// of their ids, through any mask.
TEST_F(Queries, OverlapsAreThoseTheDistanceBetweenShapesTells) {
    constexpr int Asking = 5, Aside = 3;
    std::vector<Collider2D*> targets;
    const auto target = [&](Collider2D& c, int layer = 0) -> Collider2D& {
        c.Owner().SetLayer(layer);
        targets.push_back(&c);
        return c;
    };
    target(Static("Box", {0, 0})).Owner().GetTransform().SetLocalEulerAngles({0, 0, 20});
    target(Static<CircleCollider2D>("Circle", {2.2f, 0.4f}));
    auto& rounded = Static("Rounded", {4.5f, 0});
    rounded.SetSize({1.6f, 0.4f});
    rounded.SetEdgeRadius(0.15f);
    target(rounded, Aside);
    auto& ell = Static<PolygonCollider2D>("Ell", {0.5f, 2.5f});
    ell.SetPoints(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, -0.4f}, {-0.4f, -0.4f}, {-0.4f, 1}, {-1, 1}});
    target(ell);
    auto& mirrored = Static<PolygonCollider2D>("Mirrored", {3, 2.6f});
    mirrored.SetPoints(std::vector<Vec2>{{-0.8f, -0.5f}, {0.9f, -0.3f}, {0.1f, 0.7f}});
    mirrored.Owner().GetTransform().SetLocalScale({-1.3f, 0.8f, 1});
    target(mirrored, Aside);
    target(Static<CapsuleCollider2D>("Capsule", {5.6f, 2.2f})).Owner().GetTransform().SetLocalEulerAngles({0, 0, -35});
    auto& edge = Static<EdgeCollider2D>("Edge", {1.5f, -1.2f});
    edge.SetPoints({{-1, 0}, {0.5f, 0.6f}, {2, 0}});
    target(edge);
    auto& body = Make("Body");
    body.GetTransform().SetPosition({6.3f, -0.2f, 0});
    body.GetTransform().SetLocalEulerAngles({0, 0, 50});
    body.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& onBody = body.Add<BoxCollider2D>();
    onBody.SetSize({0.3f, 1.2f});
    target(onBody);
    auto& tiny = Static("Tiny", {1.3f, 1.1f});
    tiny.SetSize({0.05f, 0.05f});
    target(tiny);

    // Each asking shape, as a collider and, where there is one, as the query of its own kind.
    struct Shape {
        const char* what;
        Vec2 box;     // a box's size, or none
        float radius; // a circle's, or none
        float turn, mirror;
    };
    const Shape shapes[] = {
        {"box", {1.1f, 0.5f}, 0, 0, 1},
        {"turned box", {0.7f, 1.3f}, 0, 25, 1},
        {"mirrored turned box", {0.7f, 1.3f}, 0, 25, -1},
        {"circle", {}, 0.3f, 0, 1},
        {"point-like circle", {}, 0.02f, 0, 1},
        {"turned triangle", {}, 0, 70, 1},
    };
    const LayerMask masks[] = {LayerMask{~(1u << Asking)}, LayerMask{~((1u << Asking) | (1u << Aside))}};
    int overlaps = 0, asked = 0;
    for (const Shape& shape : shapes) {
        auto& asking = Make("Asking");
        asking.SetLayer(Asking);
        asking.GetTransform().SetLocalEulerAngles({0, 0, shape.turn});
        asking.GetTransform().SetLocalScale({shape.mirror, 1, 1});
        Collider2D* made = nullptr;
        if (shape.box.x > 0) {
            auto& box = asking.Add<BoxCollider2D>();
            box.SetSize(shape.box);
            made = &box;
        } else if (shape.radius > 0) {
            auto& circle = asking.Add<CircleCollider2D>();
            circle.SetRadius(shape.radius);
            made = &circle;
        } else {
            auto& triangle = asking.Add<PolygonCollider2D>();
            triangle.SetPoints(std::vector<Vec2>{{-0.6f, -0.3f}, {0.5f, -0.4f}, {0, 0.6f}});
            made = &triangle;
        }
        Collider2D& collider = *made;
        collider.SetIsTrigger(true);
        for (float x = -1.3f; x < 7.2f; x += 0.23f)
            for (float y = -1.9f; y < 3.8f; y += 0.29f) {
                asking.GetTransform().SetPosition({x, y, 0});
                const LayerMask mask = masks[asked++ % 2];
                std::vector<const Collider2D*> expected;
                for (const Collider2D* t : targets)
                    if (mask.Has(t->Owner().Layer()) && Physics2D::Distance(collider, *t).isOverlapped)
                        expected.push_back(t);
                std::sort(expected.begin(), expected.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
                overlaps += static_cast<int>(expected.size());
                Ref<Collider2D> hits[Physics2D::MaxHits];
                const auto found = [&](int n) {
                    std::vector<const Collider2D*> list;
                    for (int i = 0; i < n; ++i)
                        list.push_back(hits[i].Get());
                    return list;
                };
                const std::string where = std::string(shape.what) + " at " + std::to_string(x) + ", " +
                                          std::to_string(y) + (mask == masks[0] ? "" : ", one layer masked out");
                EXPECT_EQ(found(Physics2D::OverlapCollider(collider, hits, mask)), expected) << where;
                if (shape.radius > 0) {
                    EXPECT_EQ(found(Physics2D::OverlapCircle({x, y}, shape.radius, hits, mask)), expected) << where;
                }
                if (shape.box.x > 0 && shape.mirror > 0) {
                    EXPECT_EQ(found(Physics2D::OverlapBox({x, y}, shape.box, shape.turn, hits, mask)), expected)
                        << where;
                }
            }
        world.DestroyImmediate(asking);
    }
    // The places asked lie inside, across and clear of the targets alike.
    EXPECT_GT(overlaps, asked / 4);
    EXPECT_LT(overlaps, asked);
}

TEST_F(Queries, ContainmentClosestPointAndSignedDistance) {
    BoxCollider2D& a = Static("A", {0, 0});
    BoxCollider2D& b = Static("B", {3, 0});
    EXPECT_TRUE(a.OverlapPoint({0.4f, 0.4f}));
    EXPECT_FALSE(a.OverlapPoint({0.6f, 0}));
    EXPECT_EQ(a.ClosestPoint({0.2f, 0.1f}), (Vec2{0.2f, 0.1f}));
    EXPECT_EQ(a.ClosestPoint({2, 0.2f}), (Vec2{0.5f, 0.2f}));

    ColliderDistance2D d = a.Distance(b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    EXPECT_NEAR(d.distance, 2, 1e-4f);
    EXPECT_EQ(d.normal, (Vec2{1, 0}));
    EXPECT_NEAR(d.pointA.x, 0.5f, 1e-4f);
    EXPECT_NEAR(d.pointB.x, 2.5f, 1e-4f);

    b.GetTransform().SetPosition({0.75f, 0, 0}); // a quarter deep
    d = a.Distance(b);
    EXPECT_TRUE(d.isOverlapped);
    EXPECT_NEAR(d.distance, -0.25f, 1e-3f);
    EXPECT_EQ(d.normal, (Vec2{1, 0}));
    // Moving A by distance * normal makes them just touch.
    a.GetTransform().SetPosition(Vec3(d.normal * d.distance));
    EXPECT_NEAR(a.Distance(b).distance, 0, 1e-3f);
}

TEST_F(Queries, SteadyQueriesAndStepsWithTriggersAllocateNothing) {
    // A room's worth: a floor, boxes resting on it, trigger zones over them and a carried trigger moving through.
    Floor();
    std::vector<TriggerCount*> zones;
    for (int i = 0; i < 8; ++i) {
        Body("Box" + std::to_string(i), {-4.f + i, 0.5f});
        auto& zone = Static<CircleCollider2D>("Zone" + std::to_string(i), {-4.f + i, 1});
        zone.SetIsTrigger(true);
        zones.push_back(&zone.Owner().Add<TriggerCount>());
    }
    Rigidbody2D& hand = Body("Hand", {-5, 2}, RigidbodyType2D::Kinematic);
    hand.Get<BoxCollider2D>()->SetIsTrigger(true);
    auto& sensed = Static<BoxCollider2D>("Sensed", {0, 3});
    sensed.SetIsTrigger(true);
    float x = -5;
    auto ask = [&] {
        Ref<Collider2D> hits[Physics2D::MaxHits];
        RaycastHit2D rays[Physics2D::MaxHits];
        int n = Physics2D::OverlapCollider(sensed, hits);
        n += Physics2D::OverlapPoint({0, 0.5f}, hits);
        n += Physics2D::OverlapCircle({x, 1}, 0.3f, hits);
        n += Physics2D::OverlapBox({x, 1}, {1, 1}, 30, hits);
        n += Physics2D::Raycast({-6, 0.5f}, {1, 0}, rays, 20);
        n += Physics2D::Raycast({x, 3}, {0, -1}, 10) ? 1 : 0;
        n += Physics2D::CircleCast({-6, 0.5f}, 0.2f, {1, 0}, rays, 20);
        n += Physics2D::BoxCast({x, 3}, {0.5f, 0.5f}, 0, {0, -1}, 10) ? 1 : 0;
        return n;
    };
    auto frame = [&] {
        x += 0.05f;
        hand.GetTransform().SetPosition({x, 1, 0});
        Frames(1);
        return ask();
    };
    for (int i = 0; i < 30; ++i)
        frame();
    int found = 0;
    {
        Testing::AllocationWatch watch;
        for (int i = 0; i < 60; ++i)
            found += frame();
        EXPECT_EQ(watch.Count(), 0u);
    }
    EXPECT_GT(found, 60 * 6) << "the queries found what stands there";
    int heard = 0;
    for (TriggerCount* z : zones)
        heard += z->heard;
    EXPECT_GT(heard, 60) << "the zones heard the hand pass";
}

} // namespace
} // namespace Mirrowen::Engine::PhysicsTesting
