// The slides' room's equipment that carries a figure down: the big slide's winding chute, the tube slide, and the
// bridge whose entrance opens with a ladder or a green slide hung at its end.
#include <gtest/gtest.h>

#include "daycare_fixture.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"
#include "locations/daycare/slide_room/slides.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* figures = R"(
- {name: Kid, use: toys/draggable, at: [-5, -3.4], with: {id: 980, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharStandArea}}]}}
- {name: Kid 2, use: toys/draggable, at: [-3, -3.4], with: {id: 981, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)";

class SlidesTest : public DaycareTest {};

// The figure moves as a child of the socket, through four places measured from it: the first is
// reached after 0.2 s, the others 0.3 s apart. At the end it is still held by the socket; taking
// it out during the ride ends the ride.
TEST_F(SlidesTest, TheBigSlideCarriesAFigureDownItsChuteAndStopsWhenItIsTakenOff) {
    Room(Yaml({R"(
- name: Top
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCBigSlide: {sound: sounds/pole_slide}
)",
               figures}));
    ASSERT_TRUE(Component<MWSocket>("Top").Receive(Thing("Kid"), false, true));
    const struct {
        float at;
        Vec2 local;
    } steps[] = {{0.2f, {0, -0.84f}}, {0.5f, {0.8f, -1.63f}}, {0.8f, {0.4f, -2.49f}}, {1.1f, {1.1f, -3.32f}}};
    // Each move ends as the next begins: a frame before that, the figure is within a frame's move of its end.
    float now = 0;
    for (const auto& s : steps) {
        // RunFor takes a span while the table holds times since the start, so now keeps what has
        // passed: the first span is 0.2 - 1/60, about 0.183 s, the next 0.3. In the quickest move,
        // 0.84 units in 0.2 s, a frame is 0.07, within the 0.12 allowed.
        RunFor(s.at - 1.f / 60 - now);
        now = s.at - 1.f / 60;
        EXPECT_NEAR(Local("Kid").x, s.local.x, 0.12f) << "at " << s.at << " s";
        EXPECT_NEAR(Local("Kid").y, s.local.y, 0.12f) << "at " << s.at << " s";
    }
    RunFor(0.1f);
    EXPECT_NEAR(Local("Kid").x, 1.1f, 1e-3f);
    EXPECT_NEAR(Local("Kid").y, -3.32f, 1e-3f);
    EXPECT_TRUE(Component<MWSocket>("Top").Contains(Thing("Kid"))) << "it stays at the bottom of the chute";

    // Put back at the top, then taken off during the second move: it stays where the finger took it.
    Component<MWSocket>("Top").Remove(Thing("Kid"));
    ASSERT_TRUE(Component<MWSocket>("Top").Receive(Thing("Kid"), false, true));
    // 0.35 s lies between 0.2 and 0.5, in the second move. Only x is compared afterwards, since a
    // figure out of its socket may fall; a ride that went on would end at x 1.1 from the socket.
    RunFor(0.35f);
    Component<MWSocket>("Top").Remove(Thing("Kid"));
    const Vec2 taken = At("Kid");
    RunFor(1);
    EXPECT_NEAR(At("Kid").x, taken.x, 1e-3f);
}

// The ride has two parts of about 0.6 s. First the figure shrinks while it moves to the right;
// then it is put at the mouth, 143.84 + 1.79 = 145.63, and slides straight down by 2.5 while it
// grows back to full size.
TEST_F(SlidesTest, TheTubeShrinksAFigureInAndLetsItOutGrowingAtItsMouth) {
    Room(Yaml({R"(
- name: Tube top
  at: [143.84, 4.58]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCDaycareTubeSlide: {socket: ".#MWSocket", slide: sounds/snake_down}
)",
               figures}));
    ASSERT_TRUE(Component<MWSocket>("Tube top").Receive(Thing("Kid"), false, true));
    RunFor(0.3f);
    EXPECT_NEAR(Local("Kid").x, 0.5f, 0.1f) << "half way in";
    // 0.62 s in all is just after the jump to the mouth, so the scale is still near its smallest,
    // 0.5 by 0.2.
    RunFor(0.32f);
    EXPECT_NEAR(At("Kid").x, 145.63f, 1e-3f) << "at the tube's mouth";
    EXPECT_NEAR(Named("Kid").GetTransform().LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(Named("Kid").GetTransform().LocalScale().y, 0.2f, 0.05f);
    RunFor(0.3f);
    EXPECT_NEAR(At("Kid").x, 145.63f, 1e-3f) << "it slides straight down";
    EXPECT_NEAR(At("Kid").y, 4.58f - 1.25f, 0.15f);
    RunFor(0.4f);
    EXPECT_NEAR(At("Kid").y, 4.58f - 2.5f, 1e-3f);
    EXPECT_NEAR(Named("Kid").GetTransform().LocalScale().x, 1, 1e-3f);

    // Taken out while it grows, it grows no further.
    Component<MWSocket>("Tube top").Remove(Thing("Kid"));
    ASSERT_TRUE(Component<MWSocket>("Tube top").Receive(Thing("Kid"), false, true));
    // 0.9 s is in the second part, where one tween moves the figure and another scales it. Remove
    // has to end both, or the figure would go on changing in the player's hand.
    RunFor(0.9f);
    EXPECT_EQ(Engine::Tween::Count(Named("Kid")), 2) << "sliding and growing";
    Component<MWSocket>("Tube top").Remove(Thing("Kid"));
    EXPECT_EQ(Engine::Tween::Count(Named("Kid")), 0);
    const float scale = Named("Kid").GetTransform().LocalScale().y;
    RunFor(1);
    EXPECT_NEAR(Named("Kid").GetTransform().LocalScale().y, scale, 1e-3f);
}

TEST_F(SlidesTest, FiguresRestoredInTheirSocketsStandWhereTheirRideEnds) {
    // As a room file brings them back: each thing a child of the socket that held it.
    Room(R"(
- name: Top
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCBigSlide: {sound: sounds/pole_slide}
  children:
    - {name: Kid, use: toys/draggable, at: [0.4, -2.49], with: {id: 984, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharStandArea}}]}}
- name: Tube top
  at: [143.84, 4.58]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCDaycareTubeSlide: {socket: ".#MWSocket", slide: sounds/snake_down}
  children:
    - {name: Kid 2, use: toys/draggable, at: [1.79, -1], scale: [0.7, 0.6], with: {id: 985, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharStandArea}}]}}
- name: Bridge end
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.6], isTrigger: true}
  MWSocket: {socketTag: {name: Daycare\BridgePiece}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCBridgeControler: {socket2: "/Entrance#MWSocket"}
  children:
    - {name: BridgeLather, use: toys/draggable, with: {id: 986, picture: "emoji:🪜", tags: [{socketTag: {name: Daycare\BridgePiece}}]}}
- name: Entrance
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {enabled: false, socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCDaycareSlide: {sound: sounds/piece_step, socket2: "/Bridge end"}
  children:
    - {name: Kid 3, use: toys/draggable, at: [0.5, -0.3], with: {id: 987, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)");
    // Kid is saved at the chute's third place, and Kid 2 part way down with a scale of 0.7 by 0.6,
    // so both have to be moved to stand where the checks want them. Two frames are too short for a
    // ride: they are put there at once.
    Frames(2);
    EXPECT_TRUE(Component<MWSocket>("Top").Contains(Thing("Kid")));
    EXPECT_NEAR(Local("Kid").x, 1.1f, 1e-3f) << "at the foot of the chute";
    EXPECT_NEAR(Local("Kid").y, -3.32f, 1e-3f);
    EXPECT_NEAR(At("Kid 2").x, 145.63f, 1e-3f) << "out of the tube";
    EXPECT_NEAR(At("Kid 2").y, 4.58f - 2.5f, 1e-3f);
    EXPECT_NEAR(Named("Kid 2").GetTransform().LocalScale().y, 1, 1e-3f);
    EXPECT_NEAR(Angle("BridgeLather"), -43.2f, 0.5f) << "the ladder hangs turned";
    // The room file has the entrance disabled. The ladder that already hangs at the bridge's end
    // opens it, with no new arrival.
    EXPECT_TRUE(Component<MWSocket>("Entrance").Enabled());
    RunFor(1.1f); // an entrance that starts shut takes its figure in when the ladder opens it, and lets it down
    EXPECT_NEAR(Local("Kid 3").x, 0.8f, 1e-3f) << "at the foot of the ladder";
    EXPECT_NEAR(Local("Kid 3").y, -0.65f, 1e-3f);
}

class BridgeTest : public DaycareTest {
protected:
    // The two parts point at each other: the bridge's end has a path to the entrance's socket, and
    // the slide one to the bridge's end. The entrance starts disabled and takes two, which the
    // test with both kids needs. The ladder and the green slide share one tag, so the same socket
    // takes either.
    void SetUp() override {
        Room(Yaml({R"(
- name: Bridge end
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.6], isTrigger: true}
  MWSocket: {socketTag: {name: Daycare\BridgePiece}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCBridgeControler: {socket2: "/Entrance#MWSocket"}
- name: Entrance
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWSocket: {enabled: false, socketTag: {name: Default\CharStandArea}, maxAcceptedItems: 2, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
  MWCDaycareSlide: {sound: sounds/piece_step, socket2: "/Bridge end"}
- {name: BridgeLather, use: toys/draggable, at: [2, -3.4], with: {id: 982, picture: "emoji:🪜", tags: [{socketTag: {name: Daycare\BridgePiece}}]}}
- {name: BridgeGreenSlide, use: toys/draggable, at: [4, -3.4], with: {id: 983, picture: "emoji:🛝", tags: [{socketTag: {name: Daycare\BridgePiece}}]}}
)",
                   figures}));
    }
    MWSocket& Entrance() { return Component<MWSocket>("Entrance"); }
};

// The piece has to hang first, since it opens the entrance. With the ladder the way down ends at
// (0.8, -0.65) from the entrance, and the figure is there within 1.1 s.
TEST_F(BridgeTest, ALadderHungThereEndsTurnedDownTheBankAndAFigureClimbsDown) {
    ASSERT_TRUE(Put("BridgeLather", "Bridge end"));
    RunFor(0.1f);
    EXPECT_NEAR(Angle("BridgeLather"), -43.2f, 0.5f) << "43.2 degrees clockwise";
    EXPECT_TRUE(Entrance().Enabled());
    ASSERT_TRUE(Put("Kid", "Entrance"));
    RunFor(1.1f);
    EXPECT_NEAR(Local("Kid").x, 0.8f, 1e-3f);
    EXPECT_NEAR(Local("Kid").y, -0.65f, 1e-3f);
}

// The same entrance gives another ride with this piece: it ends at (1.17, -0.6), within 0.6 s
// where the ladder's test waits 1.1, and the piece is not turned.
TEST_F(BridgeTest, TheGreenSlideKeepsItsAngleAndAFigureSlidesDownIt) {
    ASSERT_TRUE(Put("BridgeGreenSlide", "Bridge end"));
    RunFor(0.1f);
    EXPECT_NEAR(Angle("BridgeGreenSlide"), 0, 1e-3f);
    ASSERT_TRUE(Put("Kid", "Entrance"));
    RunFor(0.6f);
    EXPECT_NEAR(Local("Kid").x, 1.17f, 1e-3f);
    EXPECT_NEAR(Local("Kid").y, -0.6f, 1e-3f);
}

// Both figures are in the entrance when the piece goes. Its removal reaches them through the
// bridge's end: the entrance lets go of all it holds and is disabled again, so nobody is left
// standing at a way down that is gone.
TEST_F(BridgeTest, TakingThePieceAwayDropsEveryoneAndShutsTheEntrance) {
    ASSERT_TRUE(Put("BridgeLather", "Bridge end"));
    ASSERT_TRUE(Put("Kid", "Entrance"));
    ASSERT_TRUE(Put("Kid 2", "Entrance"));
    Component<MWSocket>("Bridge end").Remove(Thing("BridgeLather"));
    Frames(2);
    EXPECT_EQ(Entrance().Count(), 0) << "both fell";
    EXPECT_FALSE(Entrance().Enabled());
    RunFor(2);
    EXPECT_LT(At("Kid").y, -2.5f) << "on the floor";
}

// The entrance is opened by hand, as it stays shut without a piece. The refusal then comes from
// the slide and not from a disabled socket, and Put gives false because the figure does not stay.
TEST_F(BridgeTest, WithoutAPieceAFigureThatReachesTheEntranceFalls) {
    Entrance().SetEnabled(true);
    EXPECT_FALSE(Put("Kid", "Entrance"));
    EXPECT_EQ(Entrance().Count(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
