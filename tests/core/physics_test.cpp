// The physics body's queries, the placement surfaces and the depth helpers, in real frames and physics steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "carried_doubles.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/texture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {

MW_REGISTER(TestCarried, IRequireOrderAndLayerUpdate) {}
MW_REGISTER(TestSocket, ISensitive) {
    type.Fields<&TestSocket::tag, &TestSocket::maxWidth>("tag", "maxWidth");
}
MW_REGISTER(TestHover, ISensitive) {}

namespace {

using Engine::SceneObject;

// A cup of size 1 with a drag trigger and a support box, landing on floors (9) and shelves (13).
constexpr const char* cup = R"(
- name: Camera
  tag: MainCamera
  Camera: {orthographicSize: 5}
- name: Cup
  at: [0, 4]
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 1]}, {size: [1, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  TestCarried: {}
)";

class PhysicsBody : public Mirrowen::Testing::WorldTest {
protected:
    ~PhysicsBody() override { MWPlacementCollider::placements.clear(); }
    MWPhysics& Cup() { return *Find("Cup").Get<MWPhysics>(); }
    MWPlacementCollider& Surface(std::string_view name) { return *Find(name).Get<MWPlacementCollider>(); }
};

TEST_F(PhysicsBody, BothRaysMustHitAndTheNearerWinsTheRightOnATie) {
    LoadScene(std::string(cup) + R"(
- name: Shelf
  at: [0.7, 2]
  layer: 13
  BoxCollider2D: {size: [1, 0.2]}
  MWPlacementCollider: {}
- name: Table
  at: [0, 1]
  layer: 9
  BoxCollider2D: {size: [4, 0.2]}
  MWPlacementCollider: {}
- name: Stool
  at: [-2, 1]
  layer: 9
  BoxCollider2D: {size: [0.6, 0.2]}
  MWPlacementCollider: {}
)");
    Frames(2);
    // One corner over the shelf, the other over the table below: the table is nearer for neither, so both hit;
    // the left ray reaches the table, the right one the shelf, which is nearer.
    EXPECT_EQ(Cup().PlacementHit(0, false, nullptr).Get(), &Surface("Shelf"));
    EXPECT_NEAR(Cup().lastBottomPoint, 2.1f, 1e-4f);
    EXPECT_NEAR(Surface("Shelf").RayOriginPoint().x, 0.5f, 1e-4f);

    // Over the table alone, both rays hit it at the same distance: the right one is taken.
    Cup().SetWorldPosition({0.f, 4});
    Find("Shelf").SetActive(false);
    float end = 0;
    EXPECT_EQ(Cup().PlacementHit(0, end, nullptr).Get(), &Surface("Table"));
    EXPECT_NEAR(Surface("Table").RayOriginPoint().x, 0.5f, 1e-4f);
    EXPECT_NEAR(end, 1.1f, 1e-4f);

    // Hanging over the stool's edge with one corner above nothing: no hit, the bottom point is 0.
    Cup().SetWorldPosition({-2.6f, 4});
    EXPECT_FALSE(Cup().PlacementHit(0, false, nullptr));
    EXPECT_EQ(Cup().lastBottomPoint, 0);
}

TEST_F(PhysicsBody, ARefusingSurfaceIsPassedOnceAndStillReturned) {
    // The shelf's socket takes nothing wider than 0.5, and its collider reaches far below its pivot, so a search
    // from just under the pivot starts inside it.
    LoadScene(std::string(cup) + R"(
- name: Oven
  at: [0, 2]
  layer: 13
  BoxCollider2D: {size: [3, 2], offset: [0, -0.9]}
  MWPlacementCollider: {onCollisionGo: /Oven/Slot}
  children:
    - {name: Slot, TestSocket: {tag: {name: "Kitchen\\Stowe"}, maxWidth: 0.5}}
- name: Floor
  at: [0, 0]
  layer: 9
  BoxCollider2D: {size: [10, 0.2]}
  MWPlacementCollider: {}
)");
    Frames(2);
    const int ovenLayer = Find("Oven").Layer();
    EXPECT_EQ(Cup().PlacementHit(0, false, nullptr).Get(), &Surface("Oven"));
    EXPECT_NEAR(Cup().lastBottomPoint, 0.1f, 1e-4f); // the lowest hit, on the floor
    EXPECT_NEAR(Surface("Floor").RayHitPoint().y, 0.1f, 1e-4f);
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreCollision(*Cup().SupportCollider(), *Surface("Oven").Collider()));
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreCollision(*Cup().SupportCollider(), *Surface("Floor").Collider()));
    EXPECT_EQ(Find("Oven").Layer(), ovenLayer);
}

TEST_F(PhysicsBody, IgnoredObjectsGetTheirLayersBackHoweverTheyAreListed) {
    LoadScene(std::string(cup) + R"(
- name: Tray
  at: [0, 2]
  layer: 13
  BoxCollider2D: [{size: [3, 0.2]}, {size: [3, 0.4]}]
  MWPlacementCollider: {}
- name: Floor
  at: [0, 0]
  layer: 9
  BoxCollider2D: {size: [10, 0.2]}
  MWPlacementCollider: {}
)");
    Frames(2);
    const auto colliders = Find("Tray").GetAll<Engine::Collider2D>();
    // Both colliders of one object, one of them twice: the tray is out of the way, then back on its layer.
    const std::vector<Ref<Engine::Collider2D>> ignore{colliders[0], colliders[1], colliders[0]};
    EXPECT_EQ(Cup().PlacementHit(0, false, &ignore).Get(), &Surface("Floor"));
    EXPECT_EQ(Find("Tray").Layer(), 13);
    EXPECT_EQ(Cup().PlacementHit(0, false, nullptr).Get(), &Surface("Tray"));
}

TEST_F(PhysicsBody, InputsUnderTheObjectFrontmostFirstIgnoringItsOwnAndSolidColliders) {
    LoadScene(std::string(cup) + R"(
- name: Back
  at: [0, 4]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  SortingGroup: {sortingOrder: 1}
  TestCarried: {}
- name: Front
  at: [0, 4]
  layer: 8
  BoxCollider2D: [{size: [2, 2], isTrigger: true}, {size: [2, 2], isTrigger: true}]
  SortingGroup: {sortingOrder: 5}
  TestCarried: {}
- name: Solid
  at: [0, 4]
  layer: 8
  BoxCollider2D: {size: [2, 2]}
  SortingGroup: {sortingOrder: 9}
  TestCarried: {}
)");
    Find("Cup").SetLayer(8);
    Frames(2);
    for (SweepType sweep : {SweepType::PhysicsCast, SweepType::RaycastFromPivot, SweepType::UseCustom}) {
        Cup().boxSize = {0.5f, 0.5f};
        IInput* best = Cup().IsOverIInput({0, 4}, sweep);
        EXPECT_EQ(dynamic_cast<TestCarried*>(best), Find("Front").Get<TestCarried>().Get()) << static_cast<int>(sweep);
        EXPECT_EQ(Cup().sweepType, SweepType::PhysicsCast);
    }
    // Front is hit through two triggers and listed twice, ahead of Back.
    const auto all = Cup().IsOverIInputs({0, 4});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Owner().Name(), "Front");
    EXPECT_EQ(all[1]->Owner().Name(), "Front");
    EXPECT_EQ(all[2]->Owner().Name(), "Back");

    Cup().sweepType = static_cast<SweepType>(7);
    AllowError("Sweep type unhandled 7");
    EXPECT_EQ(Cup().IsOverIInput({0, 4}), nullptr);
}

TEST_F(PhysicsBody, CollidersFitTheSpritesAndKinematicStopsTheBody) {
    LoadScene(cup);
    Engine::Texture* t = Engine::Texture::Create(200, 100);
    auto& art = Make("Art", &Find("Cup"));
    art.GetTransform().SetLocalPosition({1, 0.5f, 0});
    art.Add<Engine::SpriteRenderer>().SetSpriteKeepingSize(Engine::Sprite::Create(t, 100)); // 2 x 1
    Frames(1);
    auto* drag = dynamic_cast<Engine::BoxCollider2D*>(Cup().DraggableCollider().Get());
    Cup().UpdateDragCollider(true, false);
    EXPECT_NEAR(drag->Size().x, 2, 1e-4f);
    EXPECT_NEAR(drag->Size().y, 1, 1e-4f);
    EXPECT_NEAR(drag->Offset().x, 1, 1e-4f);
    EXPECT_NEAR(drag->Offset().y, 0, 1e-4f);

    // A circle drag collider is left as it is.
    Find("Cup").Get<TestCarried>()->Owner().GetTransform();
    Cup().SetDraggableCollider(&Find("Cup").Add<Engine::CircleCollider2D>());
    Cup().UpdateDragCollider(true, true);
    EXPECT_EQ(dynamic_cast<Engine::CircleCollider2D*>(Cup().DraggableCollider().Get())->Radius(), 0.5f);

    // The support box stands centred under the sprites, its bottom at theirs.
    Cup().UpdateSupportCollider();
    const Engine::Bounds b = Cup().SupportCollider()->GetBounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.Min().y, 4, 1e-4f);

    Cup().SetKinematic(false);
    Frames(10);
    EXPECT_LT(Cup().Velocity().y, -0.5f);
    Cup().SetKinematic(true);
    EXPECT_EQ(Cup().Velocity().x, 0);
    EXPECT_EQ(Cup().Velocity().y, 0);
    EXPECT_NEAR(Cup().Rigidbody2D()->GravityScale(), 3.5f, 1e-6f);
}

TEST_F(PhysicsBody, SurfacesOrderWhatLiesOnThemAndHandFallingObjectsToTheirSocket) {
    LoadScene(R"(
- name: Camera
  tag: MainCamera
  Camera: {orthographicSize: 5}
- name: Rug
  layer: 9
  PolygonCollider2D: {}
  MWPlacementCollider: {}
  children:
    - {name: A, at: [0, 0.5], BoxCollider2D: {}, MWPhysics: {}, TestCarried: {}}
    - {name: B, at: [1, 0.5], BoxCollider2D: {}, MWPhysics: {}, TestCarried: {}}
    - {name: C, at: [2, 0.5], BoxCollider2D: {}, MWPhysics: {}, TestCarried: {}}
- name: Bin
  at: [0, -3]
  layer: 9
  BoxCollider2D: {size: [10, 1]}
  MWPlacementCollider: {onCollisionGo: /Bin/Mouth}
  children:
    - {name: Mouth, TestSocket: {tag: {name: "Miscs\\TrashCan"}}}
- name: Paper
  at: [-2, -1]
  Rigidbody2D: {}
  BoxCollider2D: [{size: [0.5, 0.5]}, {size: [0.5, 0.5], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  TestCarried: {}
- name: Stone
  at: [2, -1]
  Rigidbody2D: {}
  BoxCollider2D: {size: [0.5, 0.5]}
)");
    Find("Paper").Get<TestCarried>()->socketTags = {"Miscs\\TrashCan"};
    int collisions = 0, taken = 0;
    Surface("Bin").OnCollision.Add(&Find("Bin"), [&](Ref<MWBehaviour>, const Engine::Collision2D&) { ++collisions; });
    Surface("Bin").OnCollisionAddToSocket.Add(&Find("Bin"), [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { ++taken; });
    Frames(1);
    EXPECT_TRUE(Surface("Rug").Collider()->IsTrigger()); // a polygon surface is made a trigger
    Surface("Rug").UpdateOrdering();
    for (const auto& [name, z] : {std::pair{"A", 0.f}, {"B", -0.01f}, {"C", -0.02f}}) {
        TestCarried& d = *Find(std::string("Rug/") + name).Get<TestCarried>();
        EXPECT_NEAR(d.LocalPositionZ(), z, 1e-6f) << name;
        EXPECT_EQ(d.SortingLayerID(), Engine::SortingLayer::NameToId("S_INTERACTIVE"));
        EXPECT_EQ(d.SortingOrder(), MWUtilities::GetOrderByY(0)) << name;
    }
    RunFor(1.5f);
    // The paper went into the bin's socket; the stone is no carried object and only collided.
    EXPECT_EQ(Find("Bin/Mouth").Get<TestSocket>()->received, std::vector<std::string>{"Paper"});
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(collisions, 2);

    Surface("Rug").DisableCollider();
    EXPECT_FALSE(Surface("Rug").Collider()->Enabled());
    EXPECT_EQ(Find("Rug/B").Get<TestCarried>()->drops, 1);
}

TEST_F(PhysicsBody, DepthHelpers) {
    LoadScene(R"(
- name: Camera
  tag: MainCamera
  Camera: {orthographicSize: 5}
- name: Outer
  SortingGroup: {sortingOrder: 2}
  children:
    - {name: Nested, SortingGroup: {sortingOrder: 0}}
- name: Plain
  SortingGroup: {sortingOrder: 2}
- name: Parent
  children:
    - {name: First, SortingGroup: {}}
    - {name: Second, SortingGroup: {}}
    - {name: Nearer, at: [0, 0, -1], SortingGroup: {}}
)");
    struct Case {
        int y;
        int order;
    };
    for (const auto& [y, order] : {std::pair{-0.0001f, 31000}, {0.f, 30996}, {1.f, 27896}, {5.f, 15496}, {10.f, -3}})
        EXPECT_EQ(MWUtilities::GetOrderByY(y), order) << y;
    auto group = [&](std::string_view path) -> Engine::SortingGroup& {
        return *Find(path).Get<Engine::SortingGroup>();
    };
    EXPECT_TRUE(RenderUtilities::IsAInFront(group("Outer/Nested"), group("Plain"))); // deeper at equal outer orders
    EXPECT_FALSE(RenderUtilities::IsAInFront(group("Plain"), group("Outer/Nested")));
    EXPECT_TRUE(RenderUtilities::IsAInFront(group("Parent/Second"), group("Parent/First"))); // later sibling
    EXPECT_FALSE(RenderUtilities::IsAInFront(group("Parent/First"), group("Parent/First")));
    EXPECT_TRUE(RenderUtilities::IsAInFront(group("Parent/Nearer"), group("Parent/Second"))); // smaller z
}

// Asking an object without a group of its own where it ranks (as a carried thing passes over it) gives it a group,
// which must leave its pictures drawn as they were: a door drawn in front of its vehicle's body stays so.

// Which groups stand above a group is kept from one question to the next; each way the chain can change since is seen
// at the next question, and the orders along it are read as they are now.
TEST_F(PhysicsBody, DepthAnswersFollowChangesAboveTheGroups) {
    auto grouped = [&](std::string name, int order, SceneObject* parent = nullptr) -> Engine::SortingGroup& {
        auto& group = Make(std::move(name), parent).Add<Engine::SortingGroup>();
        group.SetSortingOrder(order);
        return group;
    };
    Engine::SortingGroup& plain = grouped("Plain", 2);
    Engine::SortingGroup& outer = grouped("Outer", 2);
    Engine::SortingGroup& inner = grouped("Inner", 0, &outer.Owner());
    SceneObject& holder = Make("Holder");
    Engine::SortingGroup& held = grouped("Held", 0, &holder);
    struct Case {
        const char* change;
        std::function<void()> make;
        Engine::SortingGroup* a;
        bool inFrontOfPlain; // once changed
    };
    const Case cases[] = {
        {"as it stands", [] {}, &inner, true}, // deeper at equal outer orders
        {"an order along the chain set", [&] { outer.SetSortingOrder(1); }, &inner, false},
        {"that order set back", [&] { outer.SetSortingOrder(2); }, &inner, true},
        {"moved out from under its group", [&] { inner.GetTransform().SetParent(nullptr); }, &inner, false},
        {"moved back", [&] { inner.GetTransform().SetParent(&outer.GetTransform()); }, &inner, true},
        {"a group added above", [&] { holder.Add<Engine::SortingGroup>().SetSortingOrder(5); }, &held, true},
        {"the group above destroyed", [&] { world.DestroyImmediate(*holder.Get<Engine::SortingGroup>()); }, &held,
         false},
        {"the outer group destroyed", [&] { world.DestroyImmediate(outer); }, &inner, false},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(RenderUtilities::IsAInFront(plain, plain)) << "before: " << c.change; // asked, so kept
        (void)RenderUtilities::IsAInFront(*c.a, plain);
        c.make();
        EXPECT_EQ(RenderUtilities::IsAInFront(*c.a, plain), c.inFrontOfPlain) << c.change;
        EXPECT_EQ(RenderUtilities::IsAInFront(plain, *c.a), !c.inFrontOfPlain) << c.change;
    }
    // More groups than are kept at once, each under a parent of its own, asked in turn: each answer is its own pair's.
    std::vector<Engine::SortingGroup*> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(&grouped("Leaf", 0, &grouped("Stem", i % 3).Owner()));
    for (std::size_t i = 0; i < many.size(); ++i)
        for (std::size_t j = 0; j < many.size(); j += 7)
            ASSERT_EQ(RenderUtilities::IsAInFront(*many[i], *many[j]), i % 3 > j % 3) << i << " " << j;
}
TEST_F(PhysicsBody, AGroupAddedByAskingLeavesThePicturesDrawnAsTheyWere) {
    LoadScene(R"(
- name: Camera
  tag: MainCamera
  Camera: {orthographicSize: 5}
- name: Van
  children:
    - {name: Body, SpriteRenderer: {sortingOrder: 1}}
    - name: Door
      TestSocket: {}
      children:
        - {name: Panel, SpriteRenderer: {sortingOrder: 12}}
- name: Figure
  SortingGroup: {sortingOrder: 3}
  children:
    - name: Mouth
      TestSocket: {}
      children:
        - {name: Lips, SpriteRenderer: {sortingOrder: 4}}
- name: Sign
  TestSocket: {}
- name: Cup
  TestCarried: {}
  children:
    - {name: Picture, SpriteRenderer: {}}
)");
    struct Case {
        const char* path;
        bool drawsAfterAsking; // whether the added group gathers the pictures
        bool drawsOnceSet;     // after its order is set on purpose
    };
    const Case cases[] = {
        {"Van/Door", false, true},      // a fitting of a plain object: set, it is meant to draw
        {"Figure/Mouth", false, false}, // inside a figure it ranks as one with no group of its own
        {"Sign", true, true},           // no pictures of its own: nothing to disturb
        {"Cup", true, true},            // a carried thing is sorted by its group
    };
    for (const Case& c : cases) {
        const Ref<IRequireOrderAndLayerUpdate> object = Find(c.path).Get<IRequireOrderAndLayerUpdate>();
        ASSERT_TRUE(object) << c.path;
        EXPECT_FALSE(Find(c.path).Get<Engine::SortingGroup>()) << c.path;
        EXPECT_EQ(object->SortingOrder(), 0) << c.path;
        EXPECT_EQ(object->SortingGroup()->Enabled(), c.drawsAfterAsking) << c.path;
        object->SetSortingOrder(7);
        EXPECT_EQ(object->SortingGroup()->Enabled(), c.drawsOnceSet) << c.path;
        EXPECT_EQ(object->SortingOrder(), 7) << c.path;
    }
    // A group switched off still ranks: the mouth's, by its figure's order, is in front of the door's.
    auto& door = *Find("Van/Door").Get<TestSocket>();
    door.SetSortingOrder(0);
    EXPECT_TRUE(
        RenderUtilities::IsAInFront(*Find("Figure/Mouth").Get<TestSocket>()->SortingGroup(), *door.SortingGroup()));
}

TEST_F(PhysicsBody, BoundsMeasureTheSpritesAsIfFreeAtUnitScale) {
    LoadScene(R"(
- name: Holder
  scale: [3, 2]
  at: [1, 1]
  children:
    - name: Toy
      at: [0.5, 0.5]
      children:
        - {name: Art, at: [0.5, 0]}
        - {name: Hidden, layer: 16, at: [5, 5]}
        - {name: Tagged, tag: IgnoreBounds, at: [-5, 5]}
    - {name: Other}
)");
    Engine::Texture* t = Engine::Texture::Create(100, 100);
    for (const char* path : {"Holder/Toy/Art", "Holder/Toy/Hidden", "Holder/Toy/Tagged"})
        Find(path).Add<Engine::SpriteRenderer>().SetSpriteKeepingSize(Engine::Sprite::Create(t, 100));
    SceneObject& toy = Find("Holder/Toy");
    const Vec3 before = toy.GetTransform().LocalScale();
    const Rectangle r = MWUtilities::CalculateBoundsFromRenderers(toy, nullptr, nullptr);
    // Toy stands at world (2.5, 2); at scale 1 its art is a unit square half a unit to the right.
    EXPECT_NEAR(r.width, 1, 1e-4f);
    EXPECT_NEAR(r.height, 1, 1e-4f);
    EXPECT_NEAR(r.x, 3, 1e-4f);
    EXPECT_NEAR(r.y, 2, 1e-4f);
    EXPECT_EQ(toy.GetTransform().Parent(), &Find("Holder").GetTransform());
    EXPECT_EQ(toy.GetTransform().SiblingIndex(), 0);
    EXPECT_NEAR(toy.GetTransform().LocalScale().x, before.x, 1e-5f);

    // The pooled form counts the tagged renderer too, and leaves out whatever lies below an object it is told to:
    // the tagged one here, so that only the art is left; told to leave out the measured object, it finds nothing.
    const Rectangle pooled = MWUtilities::CalculateBoundsFromRenderers(*toy.Get<Engine::Transform>(), nullptr);
    EXPECT_NEAR(pooled.width, 6.5f, 1e-4f);
    const auto tagged = [](const void*, const SceneObject& o) { return o.Name() == "Tagged"; };
    const Rectangle untagged =
        MWUtilities::CalculateBoundsFromRenderers(*toy.Get<Engine::Transform>(), nullptr, nullptr, nullptr, tagged);
    EXPECT_NEAR(untagged.width, 1, 1e-4f);
    EXPECT_NEAR(untagged.x, 3, 1e-4f);
    EXPECT_NEAR(untagged.y, 2, 1e-4f);
    const auto everything = [](const void*, const SceneObject&) { return true; };
    EXPECT_EQ(
        MWUtilities::CalculateBoundsFromRenderers(*toy.Get<Engine::Transform>(), nullptr, nullptr, nullptr, everything)
            .width,
        0);

    // Everything filtered: infinite size and no centre; no renderers at all: nothing.
    const Rectangle none =
        MWUtilities::CalculateBoundsFromRenderers(toy, nullptr, [](Engine::SpriteRenderer&) { return true; });
    EXPECT_TRUE(std::isinf(none.width) && none.width < 0);
    EXPECT_TRUE(std::isnan(none.x));
    const Rectangle empty = MWUtilities::CalculateBoundsFromRenderers(Find("Holder/Other"), nullptr, nullptr);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.x, 0);
}

} // namespace
} // namespace Mirrowen::Core::Testing
