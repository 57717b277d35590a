// One drag from finger to floor or socket, with touches through the camera manager, real frames and physics steps.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/drag/drag_fixture.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "testing/allocation_counter.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Drag = DragTest;

TEST_F(Drag, ALiftedThingFollowsTheFingerAndFallsToTheFloorWithAHop) {
    MWDraggableObject& cup = Toy("Cup", {2, 0.4f});
    Strings events;
    cup.OnPointerDown.Add(nullptr, [&](Ref<MWBehaviour>, Vec2) { events.push_back("down"); });
    cup.OnPointerUp.Add(nullptr, [&](Ref<MWBehaviour>, Vec2) { events.push_back("up"); });
    cup.OnGroundDroped.Add(nullptr, [&](Ref<MWBehaviour>, const Engine::Collision2D&) { events.push_back("ground"); });
    Frames(2);
    Carry(1, {2, 0.4f}, {4, 3});
    EXPECT_TRUE(cup.IsMoving());
    EXPECT_NEAR(cup.WorldPositionX(), 4, 0.05f);
    EXPECT_GT(cup.WorldPositionY(), 2.5f);
    EXPECT_NEAR(cup.Sprites()->Scale().x, 1.25f, 1e-4f) << "grown while held";
    TouchScript::Up(1, Pixel({4, 3}));
    Frames(90);
    EXPECT_FALSE(cup.IsMoving());
    EXPECT_LT(cup.WorldPositionY(), 0.6f) << "fell onto the floor";
    EXPECT_EQ(cup.Sprites()->Scale(), (Vec2{1, 1}));
    EXPECT_EQ(events.front(), "down");
    EXPECT_NE(std::find(events.begin(), events.end(), "ground"), events.end());
    EXPECT_NEAR(cup.Sprites()->GetTransform().LocalPosition().y, 0, 1e-4f) << "the hop ends where it began";
}

// Frame by frame at 60 frames a second: the enter animation reports the receive on the frame its sixth of a second
// is up, counting the frame of the receive, the tenth; a socket that first lifts the thing takes twice that.
TEST_F(Drag, TheEnterAnimationEndsOnTheFrameItsTimeIsUp) {
    for (const bool lifted : {false, true}) {
        SCOPED_TRACE(lifted);
        MWSocket& bowl = Socket({-3, 3}, "Kitchen\\Bowl", 1);
        bowl.UpAnimation = lifted;
        MWDraggableObject& apple = Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"});
        Frames(2);
        int frame = 1, received = 0;
        bowl.OnReceivedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { received = frame; });
        ASSERT_TRUE(bowl.Receive(apple, false));
        while (frame < 40 && !received) {
            ++frame;
            Frames(1);
        }
        EXPECT_EQ(received, lifted ? 20 : 10);
    }
}

TEST_F(Drag, ASocketTakesWhatFitsAndRefusesTheRest) {
    MWSocket& bowl = Socket({-3, 3}, "Kitchen\\Bowl", 1);
    MWDraggableObject& apple = Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"});
    MWDraggableObject& pear = Toy("Pear", {1, 0.4f}, {"Kitchen\\Bowl"});
    MWDraggableObject& shoe = Toy("Shoe", {2, 0.4f});
    Strings events;
    apple.OnOverSocketEnter.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWSocket>) { events.push_back("enter"); });
    apple.OnOverSocketUp.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWSocket>) { events.push_back("socket up"); });
    apple.OnOverSocketRecieve.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWSocket>) { events.push_back("received"); });
    apple.OnPointerUp.Add(nullptr, [&](Ref<MWBehaviour>, Vec2) { events.push_back("up"); });
    Frames(2);
    Carry(1, {0, 0.4f}, {-3, 3.2f});
    TouchScript::Up(1, Pixel({-3, 3.2f}));
    Frames(30);
    EXPECT_TRUE(bowl.Contains(apple));
    EXPECT_EQ(apple.GetTransform().Parent(), &bowl.GetTransform());
    EXPECT_NEAR(apple.LocalPositionY(), 0.1f, 1e-4f) << "at the tag's anchor after the enter animation";
    EXPECT_EQ(events, (Strings{"enter", "socket up", "up", "received"}));
    EXPECT_TRUE(apple.Touchable()) << "the drag collider is back on";

    // Full; no tag. Each is held still before it is let go, so that it drops rather than being thrown, and over
    // a rim of the bowl, clear of the apple: carried things rest on one another.
    for (auto [refused, x] : {std::pair{&pear, -3.55f}, std::pair{&shoe, -2.45f}}) {
        Carry(1, refused->WorldPosition(), {x, 3.2f});
        Frames(5);
        TouchScript::Up(1, Pixel({x, 3.2f}));
        Frames(60);
        EXPECT_FALSE(bowl.Contains(*refused)) << refused->Owner().Name();
        EXPECT_LT(refused->WorldPositionY(), 0.6f) << refused->Owner().Name() << " fell instead";
    }

    // Picked up again, the apple leaves the socket.
    Carry(1, apple.WorldPosition(), {3, 3});
    EXPECT_EQ(bowl.Count(), 0);
    TouchScript::Up(1, Pixel({3, 3}));
    Frames(2);
}

// The socket is also the region the thing is over: still or moving, it hears the hold once a frame, and the hover
// time that its listeners wait on grows by one frame's time a frame.
TEST_F(Drag, AThingHeldOverASocketIsHeardOnceAFrame) {
    MWSocket& bowl = Socket({-3, 3}, "Kitchen\\Bowl", 1);
    MWDraggableObject& apple = Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"});
    Frames(2);
    Carry(1, {0, 0.4f}, {-3, 3.2f});
    int heard = 0, socketHolds = 0;
    bowl.OnDraggableHoldOverMe.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) { ++heard; });
    apple.OnOverSocketHold.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWSocket>) { ++socketHolds; });
    const float before = bowl.GetHoverTime(Ref<MWDraggableObject>(&apple));
    Frames(10); // still
    TouchScript::Move(1, Pixel({-2.9f, 3.2f}));
    Frames(1); // moved within the bowl
    EXPECT_EQ(heard, 11);
    EXPECT_EQ(socketHolds, 11);
    EXPECT_NEAR(bowl.GetHoverTime(Ref<MWDraggableObject>(&apple)) - before, 11 * Engine::DeltaTime(), 1e-4f);
    TouchScript::Up(1, Pixel({-2.9f, 3.2f}));
    Frames(30);
}

// A socket weighs what is carried over it against its own shape at a scale of 1, turned as it stands in the world,
// whatever the scale of what holds it; and asking moves neither it nor anything in the hierarchy.
TEST_F(Drag, ASocketMeasuresWhatFitsAtItsOwnSizeAndStaysWhereItIs) {
    struct Case {
        Vec3 holderScale;
        float holderTurn; // degrees
        Vec2 thing;       // the size of what is carried
        bool fits;
    };
    // The socket's box is 2 by 1.
    for (const Case& c : {Case{{1, 1, 1}, 0, {1.5f, 0.5f}, true}, Case{{1, 1, 1}, 0, {2.5f, 0.5f}, false},
                          Case{{3, 3, 1}, 0, {2.5f, 0.5f}, false}, Case{{0.5f, 0.5f, 1}, 0, {1.5f, 0.5f}, true},
                          Case{{1, 1, 1}, 90, {1.5f, 0.5f}, false}, Case{{1, 1, 1}, 90, {0.5f, 1.5f}, true}}) {
        SCOPED_TRACE(::testing::Message() << c.holderScale.x << " " << c.holderTurn << " " << c.thing.x);
        auto& holder = Make("Holder");
        holder.GetTransform().SetPosition({-3, 3, 0});
        holder.GetTransform().SetLocalScale(c.holderScale);
        holder.GetTransform().SetLocalEulerAngles({0, 0, c.holderTurn});
        Make("Before", &holder);
        MWSocket& socket = Socket({-3, 3}, "Kitchen\\Bowl", 2, &holder);
        Make("After", &holder);
        const Vec3 at = socket.GetTransform().Position();
        const std::uint64_t hierarchy = Engine::Transform::HierarchyChangeCount();
        EXPECT_EQ(socket.IsFitting(Engine::Bounds{at, Vec3(c.thing * 0.5f, 0)}), c.fits);
        EXPECT_EQ(Engine::Transform::HierarchyChangeCount(), hierarchy);
        EXPECT_EQ(socket.GetTransform().Parent(), &holder.GetTransform());
        EXPECT_EQ(socket.GetTransform().SiblingIndex(), 1);
        EXPECT_EQ(socket.GetTransform().LocalScale(), Vec3(1, 1, 1));
        EXPECT_EQ(socket.GetTransform().Position(), at);
        Engine::DestroyImmediate(holder);
    }
}

TEST_F(Drag, SocketsMendedFaults) {
    MWSocket& bowl = Socket({-3, 3}, "Kitchen\\Bowl", 1);
    bowl.maxAcceptedItems = 1;
    MWDraggableObject& apple = Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"});
    Frames(2);
    // A removal during the enter animation stops it and reports no receive.
    int received = 0;
    bowl.OnReceivedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { ++received; });
    ASSERT_TRUE(bowl.Receive(apple));
    Frames(1);
    EXPECT_TRUE(bowl.Remove(apple));
    Frames(20);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(apple.Touchable());
    EXPECT_EQ(apple.GetTransform().Parent(), nullptr);

    // RemoveAll lets go of each item once, even when a handler puts it straight back.
    ASSERT_TRUE(bowl.Receive(apple, false, true));
    int removed = 0;
    bowl.OnRemovedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject> d) {
        ++removed;
        bowl.Receive(*d, false, true);
    });
    bowl.RemoveAll();
    EXPECT_EQ(removed, 1);
}

// A place with a picture of its own, asked where it ranks (as a thing carried over it asks), gets a group that draws
// what it holds with it, and puts each thing it takes in order at its layer: none keeps the order it was carried at,
// drawn over the whole room.
TEST_F(Drag, APlaceAskedWhereItRanksStillPutsWhatItTakesInOrder) {
    MWSocket& shelf = Socket({-3, 3}, "Kitchen\\Bowl", 2);
    shelf.maxAcceptedItems = 2;
    Make("Board", &shelf.Owner()).Add<Engine::SpriteRenderer>().SetSortingOrder(3);
    MWDraggableObject& apple = Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"});
    MWDraggableObject& pear = Toy("Pear", {1, 0.4f}, {"Kitchen\\Bowl"});
    Frames(2);
    EXPECT_TRUE(shelf.SortingGroup()->Enabled());
    Place(1, apple, {-3.4f, 3.2f});
    Frames(30);
    Place(1, pear, {-2.6f, 3.2f});
    Frames(30);
    ASSERT_TRUE(shelf.Contains(apple) && shelf.Contains(pear));
    for (MWDraggableObject* d : {&apple, &pear}) {
        EXPECT_EQ(d->SortingLayerID(), shelf.SortingLayerID()) << d->Owner().Name();
        EXPECT_LE(d->SortingOrder(), 2) << d->Owner().Name();
    }
}

TEST_F(Drag, ATapIsToldFromADrag) {
    MWDraggableObject& bell = Toy("Bell", {1, 0.4f});
    int taps = 0;
    bell.OnTapped.Add(nullptr, [&](Ref<MWBehaviour>, Vec2) { ++taps; });
    Frames(2);
    TouchScript::Down(1, Pixel({1, 0.4f}));
    Frames(3);
    EXPECT_FALSE(bell.IsMoving()) << "waits to see whether it is a tap";
    TouchScript::Up(1, Pixel({1, 0.4f}));
    Frames(1);
    EXPECT_EQ(taps, 1);
    Frames(30);
    Carry(1, {1, 0.4f}, {3, 3}, 3);
    EXPECT_TRUE(bell.IsMoving()) << "a finger that moves lifts at once";
    TouchScript::Up(1, Pixel({3, 3}));
    Frames(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Drag, TwoFingersCarryTwoThingsAndAFlickThrows) {
    MWDraggableObject& a = Toy("A", {-2, 0.4f});
    MWDraggableObject& b = Toy("B", {2, 0.4f});
    Frames(2);
    TouchScript::Down(1, Pixel({-2, 0.4f}));
    TouchScript::Down(2, Pixel({2, 0.4f}));
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        TouchScript::Move(1, Pixel({-2, 0.4f + 0.5f * i}));
        TouchScript::Move(2, Pixel({2 + 0.3f * i, 1}));
        Frames(1);
    }
    EXPECT_TRUE(a.IsMoving());
    EXPECT_TRUE(b.IsMoving());
    EXPECT_NEAR(b.WorldPositionX(), 3.5f, 0.05f);
    TouchScript::Up(1, Pixel({-2, 2.9f}));
    Frames(2); // the throw's force acts at the next physics step, which comes after the frame's touches
    EXPECT_GT(a.Physics()->Velocity().y, 0) << "flicked upwards, it is thrown";
    TouchScript::Up(2, Pixel({3.5f, 1}));
    Frames(2);
}

TEST_F(Drag, ARegionWhollyInsideATappableDrawnInFrontOfItIsNotSensed) {
    for (const bool rugInFront : {true, false}) {
        auto& stain = Make("Stain");
        stain.SetLayer(ToyLayer);
        stain.GetTransform().SetPosition({3, 2, 0});
        auto& box = stain.Add<Engine::BoxCollider2D>();
        box.SetSize({0.5f, 0.5f});
        box.SetIsTrigger(true);
        stain.Add<MWHovering>().hoverTag = SensitiveType{"Cleaning\\Stain"};
        auto& rug = Make("Rug");
        rug.SetLayer(ToyLayer);
        rug.GetTransform().SetPosition({3, 2, 0});
        auto& area = rug.Add<Engine::BoxCollider2D>();
        area.SetSize({2, 2});
        area.SetIsTrigger(true);
        rug.Add<MWClickableObject>().SetSortingOrder(rugInFront ? 10 : -10);
        MWDraggableObject& sponge = Toy("Sponge", {0, 0.4f}, {}, [](Engine::SceneObject&, MWDraggableObject& d) {
            d.hoverTags.push_back({SensitiveType{"Cleaning\\Stain"}});
        });
        int enters = 0;
        sponge.OnOverHoverEnter.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWHovering>) { ++enters; });
        Frames(2);
        Carry(1, {0, 0.4f}, {3, 1.8f}); // senses at (3, 2)
        EXPECT_EQ(enters, rugInFront ? 0 : 1) << (rugInFront ? "covered by the rug" : "the rug lies behind");
        TouchScript::Up(1, Pixel({3, 1.8f}));
        Frames(2);
        for (Engine::SceneObject* o : {&stain, &rug, &sponge.Owner()})
            Engine::DestroyImmediate(*o);
        Frames(1);
    }
}

TEST_F(Drag, AFrameWithAThingBeingDraggedAllocatesNothing) {
    Toy("Cup", {0, 0.4f});
    MWDraggableObject& ball = Toy("Ball", {-3, 0.4f}); // on the floor: the steps have contacts to find and compare
    Frames(2);
    Carry(1, {0, 0.4f}, {1, 2}, 20);
    float x = 1;
    TouchScript::Move(1, Pixel({x += 0.01f, 2}));
    Frames(1);
    Mirrowen::Testing::AllocationWatch watch;
    for (int i = 0; i < 10; ++i) {
        TouchScript::Move(1, Pixel({x += 0.01f, 2}));
        Frames(1);
    }
    EXPECT_EQ(watch.Count(), 0u);
    EXPECT_TRUE(ball.Get<Engine::BoxCollider2D>()->IsTouchingLayers(Engine::LayerMask{1u << FloorLayer}));
}

TEST_F(Drag, AThrownThingStaysInsideTheHouseAndOneInTheAirIsPutDownForASave) {
    // Thrown hard past the outer edge of the first room, it meets the edge as a wall.
    MWDraggableObject& a = Toy("A", {-8, 0.4f});
    Frames(2);
    TouchScript::Down(1, Pixel({-8, 0.4f}));
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        TouchScript::Move(1, Pixel({-8 - 0.6f * i, 0.4f + 0.5f * i}));
        Frames(1);
    }
    TouchScript::Up(1, Pixel({-10.4f, 2.4f}));
    Frames(120);
    EXPECT_GE(a.WorldPositionX(), -10) << "inside the rooms";
    ASSERT_NE(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(a.GetTransform().Parent()->Owner().Name(), "Floor");

    // Not held and in no room yet, as in the frame it was let go: the save's drop puts it where it would land.
    MWDraggableObject& b = Toy("B", {1, 3});
    ASSERT_EQ(b.GetTransform().Parent(), nullptr);
    MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ASSERT_NE(b.GetTransform().Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Parent()->Owner().Name(), "Floor");
}

// Thrown against the house's outer wall, a thing whose feet are wider than its grip stays in with its feet too: the
// rays that find the surface under it start at its feet's corners, and one over no floor finds none, so a save
// could not put it into a room.
TEST_F(Drag, AThingAgainstTheOuterWallStandsWithItsFeetOverTheFloor) {
    Engine::SceneObject& floor = Find("Floor");
    floor.Get<Engine::BoxCollider2D>()->SetSize({20, 0.2f}); // the floor ends where the rooms do, at -10
    MWDraggableObject& a = Toy("A", {-8, 0.4f}, {}, [](Engine::SceneObject& o, MWDraggableObject&) {
        const auto boxes = o.GetAll<Engine::BoxCollider2D>();
        boxes[0]->SetSize({0.8f, 0.4f}); // its feet
        boxes[1]->SetSize({0.6f, 0.3f}); // where a finger takes it
    });
    Frames(2);
    TouchScript::Down(1, Pixel({-8, 0.4f}));
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        TouchScript::Move(1, Pixel({-8 - 0.6f * i, 0.4f + 0.5f * i}));
        Frames(1);
    }
    TouchScript::Up(1, Pixel({-10.4f, 2.4f}));
    Frames(90);
    ASSERT_LT(a.WorldPositionX(), -9.5f) << "it reached the wall";
    EXPECT_GE(a.Physics()->SupportCollider()->GetBounds().Min().x, -10);
    EXPECT_EQ(a.Physics()->PlacementHit(0, false, nullptr).Get(), floor.Get<MWPlacementCollider>().Get());
}

TEST_F(Drag, AThingOnItsWayIntoASocketIsSavedSeatedAndTouchable) {
    MWSocket& box = Socket({-3, 2}, "Toys\\Box", 2);
    MWDraggableObject& bear = Toy("Bear", {1, 0.4f}, {"Toys\\Box"});
    int received = 0;
    box.OnReceivedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { ++received; });
    Frames(2);
    Place(1, bear, {-3, 1.6f});
    ASSERT_TRUE(box.Contains(bear));
    ASSERT_FALSE(bear.Touchable()) << "still gliding to its place, which keeps it out of reach";
    ASSERT_EQ(received, 0);

    MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(bear.Touchable()) << "a save keeps what it finds, and nothing would turn the collider on after a load";
    const Vec2 seated = bear.WorldPosition();
    EXPECT_NEAR(seated.x, -3, 1e-3f);
    EXPECT_EQ(received, 1);
    Frames(30);
    EXPECT_EQ(received, 1) << "the cut-short glide reports no second arrival";
    EXPECT_TRUE(bear.Touchable());
    EXPECT_NEAR(bear.WorldPositionY(), seated.y, 1e-3f) << "it was put where the glide ends";
}

// A thing sent back to its place grows back into view and becomes touchable again; only one that asks for it has its
// touch area fitted to its picture then, and the others keep the area they were given.
TEST_F(Drag, AThingThatPopsBackRefitsItsTouchAreaOnlyWhenItAsksTo) {
    // The pool manager that the game manager wakes takes the thing back.
    auto* pool = new MWPoolManager();
    pool->HandleAwake();
    Engine::Sprite* picture = Engine::Sprite::Create(Ref<Engine::Texture>(Engine::Texture::Create(100, 50)), 100);
    for (const bool recalc : {false, true}) {
        SCOPED_TRACE(recalc ? "refits" : "keeps its area");
        MWDraggableObject& ball = Toy(recalc ? "Refitted" : "Kept", {recalc ? 3.f : -3.f, 0.4f}, {},
                                      [&](Engine::SceneObject&, MWDraggableObject& d) { d.recalcCollider = recalc; });
        ball.Sprites()->Owner().Add<Engine::SpriteRenderer>().SetSprite(Ref<Engine::Sprite>(picture));
        Frames(2);
        auto* area = dynamic_cast<Engine::BoxCollider2D*>(ball.Physics()->DraggableCollider().Get());
        ASSERT_NE(area, nullptr);
        area->SetSize({2, 2});
        ball.DestroyMe();
        EXPECT_FALSE(ball.Touchable()) << "hidden while it waits";
        // The game manager drives the pool every frame; here the test does.
        for (int frame = 0; frame < 33 * 60; ++frame) {
            Frames(1);
            pool->HandleUpdate();
        }
        EXPECT_TRUE(ball.Touchable());
        EXPECT_EQ(ball.Sprites()->Scale(), (Vec2{1, 1}));
        EXPECT_EQ(area->Size(), recalc ? (Vec2{1, 0.5f}) : (Vec2{2, 2}));
    }
    Engine::DestroyImmediate(*pool);
    MWPoolManager::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Core::Testing
