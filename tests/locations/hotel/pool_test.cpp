// The pool on the roof: who floats in which stretch and who stands on its floor, the splash of a tap on the water,
// the diving board's throw and the slide's ride.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/hotel/pool/diving_board.hpp"
#include "locations/hotel/pool/swimming_pool.hpp"
#include "locations/hotel/pool/water_slide.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::CharState;
using Extensions::MWECharacterController;

// The water line at y 1 over a deep stretch (floor -2) and a shallow one (floor 0.5); a thing afloat has its bottom
// 1 under the line.
constexpr const char* Pool = R"(
- name: Pool
  MWCSwimmingpool:
    splashSound: sounds/splash
    waterSprite: ["./Deep water#SpriteRenderer", "./Shallow water#SpriteRenderer"]
    floatoffset: 1
    colliders: ["./Deep floor#MWPlacementCollider", "./Shallow floor#MWPlacementCollider"]
    socket: ["./Deep#MWSocket", "./Shallow#MWSocket"]
    waterLevel: [1, 1]
    speed1: 4
    speed2: 4
    jumpOffset: -0.5
  children:
    - {name: Water, at: [0, -0.5], layer: 8, BoxCollider2D: {size: [12, 3], isTrigger: true}, MWClickableObject: {}}
    - {name: Deep water, SpriteRenderer: {sortingOrder: 10}}
    - {name: Shallow water, SpriteRenderer: {sortingOrder: 20}}
    - {name: Deep floor, at: [-6, -2], layer: 9, EdgeCollider2D: {points: [[0, 0], [6, 0]]}, MWPlacementCollider: {onCollisionGo: "../Deep#MWSocket", forceAddToSocket: true}}
    - {name: Shallow floor, at: [0, 0.5], layer: 9, EdgeCollider2D: {points: [[0, 0], [6, 0]]}, MWPlacementCollider: {onCollisionGo: "../Shallow#MWSocket", forceAddToSocket: true}}
    - {name: Deep, use: toys/socket, at: [-3, -2], with: {id: 74801, tag: Default\CharStandArea, capacity: 3, places: 3, size: [5, 2]}}
    - {name: Shallow, use: toys/socket, at: [3, 0.5], with: {id: 74802, tag: Default\CharStandArea, capacity: 3, places: 3, size: [5, 1]}}
    - {name: Splash, SortingGroup: {}, MWEInstantiateParticleSystem: {sprite: "emoji:💧", loop: false}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Mum, use: characters/woman, at: [-3, -3.4]}
- {name: Ring, use: hotel/swim_ring, at: [4, -3], with: {id: 74822}}
- {name: Ball, use: toys/draggable, at: [5, -3], with: {id: 74827, picture: "emoji:🏐", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)";

// Each test loads the whole pool and puts things straight into a stretch's socket, so what is
// measured is the pool's answer to an arrival and not the way a thing was dragged there.
class PoolTest : public LocationTest {
protected:
    void SetUp() override {
        // Comes before Room, so that it is done by the time the scene's dolls are created.
        WakePoses();
        Room(Pool);
    }
    MWCSwimmingpool& ThePool() { return Component<MWCSwimmingpool>("Pool"); }
    // The lowest edge of the support collider in world space. It can be compared directly with a
    // floor's height or the floating line, which the thing's own position could not.
    static float Bottom(MWDraggableObject& d) { return d.Physics()->SupportCollider()->GetBounds().Min().y; }
};

// The rule under test is a comparison of heights. The line at 1 less the offset of 1 puts a
// floating bottom at 0. That is above the deep floor at -2, so a child rises to it. It is below
// the shallow floor at 0.5, so there she stands on the floor. Grown-ups and balls take the floor's
// height in either stretch.
TEST_F(PoolTest, AChildOrASwimRingFloatsWhereItIsDeepEnoughAndAGrownUpOrABallStandsOnTheFloor) {
    struct Case {
        const char* thing;
        const char* stretch;
        bool floats;
        float bottom; // of the thing, or of the ring it wears
    };
    // A child's feet and a ring's bottom float 1 under the line at 1; the shallows are 0.5 deep, too shallow for that.
    const Case cases[] = {{"Girl", "Deep", true, 0}, {"Mum", "Deep", false, -2},  {"Girl", "Shallow", false, 0.5f},
                          {"Ring", "Deep", true, 0}, {"Ball", "Deep", false, -2}, {"Mum", "Shallow", false, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + " in " + c.stretch);
        MWDraggableObject& thing = Thing(c.thing);
        ASSERT_TRUE(Component<MWSocket>(c.stretch).Receive(thing, false, true));
        // IsFloating tells of the movement towards the line, not of lying on the water, so it has
        // to be asked soon after the arrival. Once the thing has come to rest, the same question
        // gives false, even for a floater.
        Frames(1);
        EXPECT_TRUE(Playing(ThePool().splashSound)) << "every arrival splashes";
        EXPECT_EQ(MWCSwimmingpool::IsFloating(thing.Owner()), c.floats);
        RunFor(1.5f);
        EXPECT_NEAR(Bottom(thing), c.bottom, 0.02f);
        EXPECT_FALSE(MWCSwimmingpool::IsFloating(thing.Owner())) << "afloat, it no longer moves";
        // The girl and the woman each come up twice, so every thing has to leave its socket and
        // get time to settle before the next case begins.
        Component<MWSocket>(c.stretch).Remove(thing);
        RunFor(1.5f);
    }
}

TEST_F(PoolTest, AChildInASwimRingFloatsOnTheRingAndNothingFloatsInAPoolThatFloatsNothing) {
    MWDraggableObject& girl = Thing("Girl");
    MWDraggableObject& ring = Thing("Ring");
    // The ring goes into the girl's accessory socket before she enters the water, so that she
    // arrives already wearing it.
    ASSERT_TRUE(Named("Girl/Sprites/Accessory").Get<MWSocket>()->Receive(ring, false, true));
    Frames(2);
    ASSERT_TRUE(Component<MWSocket>("Deep").Receive(girl, false, true));
    RunFor(1.5f);
    // The floating line is 1 - 1 = 0. A ring on its own rests with its bottom there, but a worn
    // one is expected 0.1 lower.
    EXPECT_NEAR(Bottom(ring), -0.1f, 0.02f) << "the ring a little under the floating line";

    Component<MWSocket>("Deep").Remove(girl);
    // Switched on while the girl is out of the water, so it is her next arrival that meets it. She
    // still wears the ring, yet her own bottom now ends at the deep floor, -2.
    ThePool().nofloat = true;
    ASSERT_TRUE(Component<MWSocket>("Deep").Receive(girl, false, true));
    RunFor(1.5f);
    EXPECT_NEAR(Bottom(girl), -2, 0.02f);
}

TEST_F(PoolTest, APressOrTakingItOutEndsTheFloatingWhereTheThingIs) {
    MWDraggableObject& girl = Thing("Girl");
    // Both ways of ending the float run on the same girl, so each round has to put her back as the
    // scene had her.
    for (bool press : {true, false}) {
        SCOPED_TRACE(press ? "pressed" : "taken out");
        ASSERT_TRUE(Component<MWSocket>("Deep").Receive(girl, false, true));
        // Short enough that she is still on her way to the line. The assertion after it matters:
        // without it, the later check that she no longer floats could pass for a girl who never
        // did.
        RunFor(0.1f);
        ASSERT_TRUE(MWCSwimmingpool::IsFloating(girl.Owner()));
        if (press)
            MWDraggableObject::SimulateOnPointerDown(girl, Ref<MWBehaviour>(&girl), girl.WorldPosition());
        else
            Component<MWSocket>("Deep").Remove(girl);
        EXPECT_FALSE(MWCSwimmingpool::IsFloating(girl.Owner()));
        // The height is taken where the float was broken off. If some part of the movement were
        // still running, the next three frames would carry her on and change it.
        const float y = girl.WorldPositionY();
        Frames(3);
        EXPECT_FLOAT_EQ(girl.WorldPositionY(), y) << "it does not go back to the water line";
        // A press ends the float but leaves her in the socket, so that round takes her out here;
        // the other round has done so already.
        if (press)
            Component<MWSocket>("Deep").Remove(girl);
        // Detached with her world position kept, then set down at the place the scene gave her, so
        // that the second round starts like the first.
        girl.GetTransform().SetParent(nullptr, true);
        girl.SetWorldPosition({-5, -3.4f});
        Frames(2);
    }
}

TEST_F(PoolTest, ATapSplashesInFrontOfItsBandOfWaterOrInFrontOfAll) {
    MWCSwimmingpool& pool = ThePool();
    // Two bands of water, one at the height of y 3 and one at y 1 further forward.
    const int back = Core::MWUtilities::GetOrderByY(3), front = Core::MWUtilities::GetOrderByY(1);
    // This adds a second pool beside the first, which is used again at the end. The two orders are
    // worked out at run time, so they are joined into the scene's text. The front band is listed
    // first on purpose: Orders has to give the back one first, so it cannot just follow the list.
    Room("- name: Banded\n"
         "  MWCSwimmingpool: {waterSprite: [./Front#SpriteRenderer, ./Back#SpriteRenderer]}\n"
         "  children:\n"
         "    - {name: Front, SpriteRenderer: {sortingOrder: " +
         std::to_string(front) +
         "}}\n"
         "    - {name: Back, SpriteRenderer: {sortingOrder: " +
         std::to_string(back) + "}}\n");
    Frames(1);
    MWCSwimmingpool& banded = Component<MWCSwimmingpool>("Banded");
    ASSERT_EQ(banded.Orders(), (std::vector<int>{back, front}));
    // One above a band's order draws the splash just over that water and still behind whatever
    // lies further forward. Where no band fits, 30001 is the order used.
    struct Case {
        float y;
        int order;
    };
    // On a band's own order that band; between two the one in front; behind all, in front of all, or on the last
    // band's order, in front of everything.
    const Case cases[] = {{3, back + 1}, {2, front + 1}, {5, 30001}, {0.5f, 30001}, {1, 30001}};
    for (const Case& c : cases)
        EXPECT_EQ(banded.TapOrder(c.y), c.order) << "at y " << c.y;
    // With no sprites the list of bands is empty, and the lookup has to fall through to the same
    // order as a tap outside every band.
    Room("- {name: Dry, MWCSwimmingpool: {}}");
    Frames(1);
    EXPECT_EQ(Component<MWCSwimmingpool>("Dry").TapOrder(2), 30001) << "no water, no bands";

    // The first pool's water box reaches from x -6 to 6 and from y -2 to 1, so this point is on
    // the water. The splash has to move to the tap, play, and take its order from the tap's
    // height.
    Tap({2, 0});
    Engine::SceneObject& splash = Named("Splash");
    EXPECT_TRUE(splash.Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    EXPECT_NEAR(splash.GetTransform().Position().x, 2, 0.01f);
    // Compared with TapOrder itself, since the choice of the order was checked above; here it
    // matters that the tap uses it.
    EXPECT_EQ(splash.Get<Engine::SortingGroup>()->SortingOrder(), pool.TapOrder(0));
    EXPECT_TRUE(Playing(pool.splashSound));
}

// The board's end at (-4, 1) throwing to the left and up; the slide's top at (3, 2), its foot 3 to the left and 2
// down; a chair to lift a rider onto.
constexpr const char* Machines = R"(
- name: Board
  at: [-4, 1]
  MWCJumpdeck: {plank: [./F0, ./F1, ./F2, ./F3, ./F4], jumpSound: sounds/boing}
  children:
    - {name: F0}
    - {name: F1}
    - {name: F2}
    - {name: F3}
    - {name: F4}
    - {name: End, use: toys/socket, at: [1, 1], with: {id: 74804, tag: Default\CharStandArea, size: [1.4, 1.4]}}
- name: Slide
  at: [3, 2]
  MWCSlide: {endPoint: [-3, -2], slideSpeed: 1, slideSound: sounds/pole_slide}
  children:
    - {name: Seat, use: toys/socket, with: {id: 74805, tag: Default\CharSitArea, size: [1.4, 1.4]}}
- {name: Chair, use: toys/socket, at: [5, -3], with: {id: 74806, tag: Default\CharSitArea, size: [1.4, 1.4]}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Mum, use: characters/woman, at: [-3, -3.4]}
- {name: Cat, use: pets/cat, at: [0, -3.4]}
- {name: Ball, use: toys/draggable, at: [5, -3], with: {id: 74827, picture: "emoji:🏐", tags: [{socketTag: {name: Default\CharSitArea}}, {socketTag: {name: Default\CharStandArea}}]}}
)";

// The board and the slide share this scene, but each test uses only one of them, and the seats and
// ends are filled directly through their sockets.
class PoolMachinesTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Machines);
    }
    MWSocket& End() { return Component<MWSocket>("End"); }
    MWSocket& Seat() { return Component<MWSocket>("Seat"); }
    bool Shown(const char* frame) { return Named(frame).ActiveSelf(); }
};

TEST_F(PoolMachinesTest, TheBoardBendsThrowsItsJumperAndTakesNobodyForHalfASecond) {
    // The scene puts the end's socket 1 to the right and 1 up; finding it at 0 shows that the
    // board has moved it.
    EXPECT_FLOAT_EQ(End().LocalPositionX(), 0) << "the jumper stands at the board's own place";
    EXPECT_TRUE(Shown("F0"));
    EXPECT_FALSE(Shown("F2"));
    MWDraggableObject& girl = Thing("Girl");
    ASSERT_TRUE(End().Receive(girl, false, true));
    // The collider goes off in the same call that takes the jumper, with no frame in between, so
    // nobody else can be dropped on a board that is already bending.
    EXPECT_FALSE(End().Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(0.12f);
    EXPECT_TRUE(Shown("F2"));
    EXPECT_FALSE(Shown("F0"));
    // The throw falls somewhere between 0.12 s and 0.27 s after she stepped on.
    RunFor(0.15f);
    EXPECT_FALSE(End().Contains(girl));
    EXPECT_TRUE(Shown("F4")) << "the last frame stays";
    // Read a little after the throw, while she is already flying, so the checks below are limits
    // and not exact speeds.
    const Vec2 v = girl.Physics()->Velocity();
    EXPECT_LT(v.x, -12) << "thrown to the left";
    EXPECT_GT(v.y, 8) << "and up";
    EXPECT_FALSE(End().Get<Engine::BoxCollider2D>()->Enabled());
    // With the throw between 0.12 s and 0.27 s, half a second later lies between 0.62 s and 0.77
    // s. The collider is looked at on either side of that, at 0.57 s and at 0.82 s.
    RunFor(0.3f);
    EXPECT_FALSE(End().Get<Engine::BoxCollider2D>()->Enabled()) << "nobody else until half a second after";
    RunFor(0.25f);
    EXPECT_TRUE(End().Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(PoolMachinesTest, ADollOrAPetSlidesDownAndIsLetGoStandingAtTheFootAndAToySitsStill) {
    struct Case {
        const char* rider;
        bool slides;
    };
    // The ball carries the seat's tag, so the socket accepts it like the others. Being accepted is
    // therefore not enough to start a ride.
    for (const Case& c : {Case{"Girl", true}, Case{"Cat", true}, Case{"Ball", false}}) {
        SCOPED_TRACE(c.rider);
        MWDraggableObject& rider = Thing(c.rider);
        ASSERT_TRUE(Seat().Receive(rider, false, true));
        // Half a second is on the way down; the 0.7 s after it take the ride past its end.
        RunFor(0.5f);
        EXPECT_EQ(Component<MWCSlide>("Slide").Riding(), c.slides);
        RunFor(0.7f);
        if (!c.slides) {
            EXPECT_TRUE(Seat().Contains(rider));
            EXPECT_FLOAT_EQ(Seat().LocalPositionX(), 0);
            // Nothing lets the ball go, so the test takes it out itself and frees the seat.
            Seat().Remove(rider);
            continue;
        }
        EXPECT_FALSE(Seat().Contains(rider)) << "let go at the foot";
        // The slide stands at x 3 and its end point is 3 to the left, which puts the foot at x 0.
        EXPECT_NEAR(rider.WorldPositionX(), 0, 0.2f);
        // Let go means handed back to physics, so that the rider can fall and be picked up again
        // like anything else.
        EXPECT_FALSE(rider.Physics()->Kinematic());
        // The seat travels down together with its rider, so it has to return before the next one
        // sits down.
        EXPECT_FLOAT_EQ(Seat().LocalPositionX(), 0) << "the seat is back at the top";
        // The standing pose is asked only of a rider that has a character controller.
        if (const Ref<MWECharacterController> doll = rider.Get<MWECharacterController>()) {
            EXPECT_EQ(doll->charState(), CharState::Standing);
        }
        RunFor(2);
    }
}

TEST_F(PoolMachinesTest, ARiderLiftedOffOnTheWayDownIsNoLongerLetGoAtTheFoot) {
    MWDraggableObject& girl = Thing("Girl");
    ASSERT_TRUE(Seat().Receive(girl, false, true));
    // Still on the way down. She is then moved to the chair with no frame in between, and the ride
    // has to count as over at once.
    RunFor(0.4f);
    Seat().Remove(girl);
    ASSERT_TRUE(Component<MWSocket>("Chair").Receive(girl, false, true));
    EXPECT_FALSE(Component<MWCSlide>("Slide").Riding());
    // By 1.9 s after the start the ride would have reached the foot. An ending that still ran
    // would stand her up and give her back to physics, which the next checks would show.
    RunFor(1.5f);
    EXPECT_TRUE(Component<MWSocket>("Chair").Contains(girl));
    EXPECT_EQ(girl.Get<MWECharacterController>()->charState(), CharState::Sitting) << "not stood up in the chair";
    EXPECT_TRUE(girl.Physics()->Kinematic()) << "nor dropped out of it";
    EXPECT_FLOAT_EQ(Seat().LocalPositionX(), 0);
}

TEST_F(PoolMachinesTest, ARideASaveCaughtStartsAgainAtOnce) {
    // The rider is already a child of the seat in the scene's text, as in a saved room, and the
    // test never calls Receive. The name Seat now occurs twice, so the checks go by the second
    // slide and the rider instead.
    Room(R"(
- name: Second slide
  at: [3, -1]
  MWCSlide: {endPoint: [-3, 0], slideSpeed: 2}
  children:
    - name: Seat
      use: toys/socket
      with: {id: 74807, tag: Default\CharSitArea, size: [1.4, 1.4]}
      children: [{name: Rider, use: characters/boy}]
)");
    RunFor(0.2f);
    EXPECT_TRUE(Component<MWCSlide>("Second slide").Riding());
    // This slide runs at speed 2, so 0.8 s from loading is enough to reach its foot, at 3 - 3 = 0.
    RunFor(0.6f);
    EXPECT_FALSE(Component<MWCSlide>("Second slide").Riding());
    EXPECT_NEAR(Thing("Rider").WorldPositionX(), 0, 0.2f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
