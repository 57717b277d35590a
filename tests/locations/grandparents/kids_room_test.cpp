// The grandparents' kids room: the ladder to the top bunk, the lava lamp, the alarm clock and the radio's antenna.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/grandparents/kids_room/alarm_clock.hpp"
#include "locations/grandparents/kids_room/basketball_hoop.hpp"
#include "locations/grandparents/kids_room/desk_chair.hpp"
#include "locations/grandparents/kids_room/folding_bed.hpp"
#include "locations/grandparents/kids_room/ladder.hpp"
#include "locations/grandparents/kids_room/lava_lamp.hpp"
#include "locations/grandparents/kids_room/radio_antenna.hpp"
#include "locations/grandparents/kids_room/wardrobe.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds pieces of kids' room furniture from scene text, works them through taps, drags and direct
// socket calls, and reads back positions, colliders and socket contents. Control runs the same way
// in each test: Room loads the scene, a few frames pass, the test acts, and RunFor moves time on
// to a moment just before or after an expected change. Ladder, lamps and wardrobe have fixtures
// with short lookup helpers, while the other pieces build their scenes inside the test. Enabled
// colliders stand for what a finger can reach. Several tests raise the saving moment in the middle
// of a movement and expect a finished state at once.
constexpr const char* Bunk = R"(
- name: Ladder
  MWCGrandparentsLadder: {topSocket: ./Top, bottomSocket: ./Foot}
  children:
    - {name: Top, use: toys/socket, at: [-3, 2], with: {id: 901, tag: Default\CharSitArea, size: [2, 1]}}
    - {name: Foot, use: toys/socket, at: [0, -2.5], with: {id: 902, tag: Default\CharStandArea, size: [1.2, 1.6]}}
- {name: Anna, use: characters/girl, at: [3, -3.4]}
- {name: Bea, use: characters/girl, at: [5, -3.4]}
)";

// Shares one ladder scene with two dolls. The sockets are children of Ladder and are found by
// path, whereas Anna and Bea stand at the root and go by their bare names.
class LadderTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Bunk);
        Frames(2);
    }
    MWCGrandparentsLadder& Ladder() { return Component<MWCGrandparentsLadder>("Ladder"); }
    MWSocket& Socket(const char* name) { return Component<MWSocket>(std::string("Ladder/") + name); }
    bool Holds(const char* socket, const char* doll) { return Socket(socket).Contains(Thing(doll)); }
    // Judges by the doll's draggable collider and tries no real drag, so a test can ask at any
    // moment without disturbing a climb.
    bool Liftable(const char* doll) { return Thing(doll).Physics()->DraggableCollider()->Enabled(); }
    // Reads the collider on the Foot object, not the socket's contents: the foot can be empty and
    // still closed while someone is on top.
    bool FootOpen() { return Named("Ladder/Foot").Get<Engine::Collider2D>()->Enabled(); }
    // Hands the doll to the socket directly instead of dragging her there, then gives the ladder a
    // frame to start the climb. A failed ASSERT_TRUE leaves only this helper, and the calling test
    // goes on.
    void PutAtTheFoot(const char* doll) {
        ASSERT_TRUE(Socket("Foot").Receive(Thing(doll), false, true));
        Frames(1);
    }
};

TEST_F(LadderTest, ADollAtTheFootClimbsToTheTopAfterASecondAndCanBeLiftedThere) {
    PutAtTheFoot("Anna");
    EXPECT_TRUE(Ladder().Climbing());
    EXPECT_FALSE(Liftable("Anna")) << "no finger takes her on the way";
    // The two runs close in on the one-second wait from both sides: at 0.9 s she must still be at
    // the foot, at about 1.1 s she must be on top.
    RunFor(0.9f);
    EXPECT_TRUE(Holds("Foot", "Anna"));
    RunFor(0.2f);
    EXPECT_TRUE(Holds("Top", "Anna"));
    EXPECT_FALSE(Holds("Foot", "Anna"));
    EXPECT_FALSE(FootOpen()) << "nobody else climbs while the top is taken";
    // The climb lends the top socket an animated move at speed 5. The values false and 1 expected
    // further down show that this is undone once the top is empty.
    EXPECT_TRUE(Socket("Top").MoveToAnimation);
    EXPECT_EQ(Socket("Top").MoveToAnimationSpeed, 5);
    RunFor(0.5f);
    EXPECT_FALSE(Ladder().Climbing());
    EXPECT_TRUE(Liftable("Anna")) << "once up, she can be picked up again";

    // Emptying the top has to do two things: open the foot for the next climber and take back the
    // climb's move settings, which would otherwise also apply to a doll put there by hand.
    Socket("Top").RemoveAll();
    Frames(1);
    EXPECT_TRUE(FootOpen());
    EXPECT_FALSE(Socket("Top").MoveToAnimation);
    EXPECT_EQ(Socket("Top").MoveToAnimationSpeed, 1);
}

TEST_F(LadderTest, TakingSomeoneOffTheTopStopsAClimbAndTheClimberCanBeLiftedAgain) {
    PutAtTheFoot("Anna");
    RunFor(1.5f);
    ASSERT_TRUE(Holds("Top", "Anna"));
    Socket("Top").RemoveAll(); // the foot opens again
    Frames(1);
    PutAtTheFoot("Bea");
    // Half a second is well inside the one-second wait, so Bea is locked but still at the foot
    // when the climb gets interrupted.
    RunFor(0.5f);
    ASSERT_FALSE(Liftable("Bea"));
    // Anna goes into the top and out again with no frame run by the test in between. By the next
    // frame the top is as empty as before, so the ladder has to react to the change itself.
    ASSERT_TRUE(Socket("Top").Receive(Thing("Anna"), false, true));
    Socket("Top").RemoveAll();
    Frames(1);
    EXPECT_FALSE(Ladder().Climbing());
    EXPECT_TRUE(Liftable("Bea")) << "a stopped climb gives the doll back to the fingers";
    // Longer than the whole wait before a climb: a timer that had survived the stop would have
    // carried Bea to the top by now.
    RunFor(1.5f);
    EXPECT_TRUE(Holds("Foot", "Bea")) << "she climbs no further";
}

// Two lamps four units apart with boxes one unit wide, so a tap at x 0 or x 4 reaches just one of
// them. The second has neither a switch nor a sound, and the lamp code has to cope with that.
constexpr const char* Lamps = R"(
- name: Lamp
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsLavaLamp: {lavaLampAnim: ./Wax#Transform, lavaLampSoundLoop: sounds/bubbling}
  children:
    - {name: Switch, SpriteRenderer: {sprite: "emoji:🔴"}}
    - name: Wax
      children:
        - {name: One, at: [0, 0.5]}
        - {name: Two, at: [0.2, -0.3]}
- name: Other lamp
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsLavaLamp: {lavaLampAnim: ./Wax#Transform}
  children:
    - name: Wax
      children: [{name: One, at: [0, 0.5]}]
)";

class LavaLampTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Lamps);
        Frames(2);
    }
    // Local height, measured from the blob's parent Wax, so it compares directly with the numbers
    // in the scene text.
    float Y(const char* path) { return Named(path).GetTransform().LocalPosition().y; }
};

TEST_F(LavaLampTest, OnTheBlobsBobDownAndBackAndOffTheySinkBackToWhereTheyStarted) {
    auto& lamp = Component<MWCGrandparentsLavaLamp>("Lamp");
    // Set before the tap because the lamp draws a starting delay for each blob when it is switched
    // on. Here 0 starts One at once and 0.5 holds Two back for half a second.
    Engine::ScriptDraws({0.f, 0.5f});
    Tap({0, 0});
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Lamp/Switch").FlipY());
    EXPECT_TRUE(lamp.Loop()->IsPlaying());
    // One bob takes two seconds. After the first, One is at its lowest, 0.5 - 0.1 = 0.4, while
    // Two, half a second behind, is still between -0.3 and -0.4. After the next, One is back at
    // 0.5.
    RunFor(1);
    EXPECT_NEAR(Y("Lamp/Wax/One"), 0.4f, 0.02f);
    EXPECT_LT(Y("Lamp/Wax/Two"), -0.3f);
    EXPECT_GT(Y("Lamp/Wax/Two"), -0.4f) << "the second blob started half a second later";
    RunFor(1);
    EXPECT_NEAR(Y("Lamp/Wax/One"), 0.5f, 0.02f) << "and back up again";

    Tap({0, 0});
    EXPECT_FALSE(lamp.IsOn());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Lamp/Switch").FlipY());
    EXPECT_FALSE(lamp.Loop()->IsPlaying());
    RunFor(1.1f);
    EXPECT_NEAR(Y("Lamp/Wax/One"), 0.5f, 1e-3f);
    EXPECT_NEAR(Y("Lamp/Wax/Two"), -0.3f, 1e-3f);
    // A further second shows that the blob has come to rest, and was not just passing its starting
    // height at the moment of the first check.
    RunFor(1);
    EXPECT_NEAR(Y("Lamp/Wax/One"), 0.5f, 1e-3f);
}

TEST_F(LavaLampTest, SwitchingOneLampOffStillsTheBlobsOfAnotherWhereTheyAre) {
    // Three draws for three blobs, two in the first lamp and one in the other. All are 0, so each
    // blob starts moving as soon as its lamp goes on.
    Engine::ScriptDraws({0.f, 0.f, 0.f});
    Tap({4, 0});
    Tap({0, 0});
    RunFor(0.5f);
    Tap({0, 0});
    // Remembers where the other lamp's blob was when the first lamp went off. Being below 0.48
    // proves it had left its start at 0.5, so the later comparison is about a blob halted on its
    // way.
    const float y = Y("Other lamp/Wax/One");
    EXPECT_LT(y, 0.48f);
    RunFor(1);
    EXPECT_NEAR(Y("Other lamp/Wax/One"), y, 1e-3f);
    // Only the movement stops: the other lamp still counts as switched on.
    EXPECT_TRUE(Component<MWCGrandparentsLavaLamp>("Other lamp").IsOn());
}

TEST_F(LocationTest, TheAlarmClockRingsAndShakesUntilTappedAgainThenShowsItsFirstFrame) {
    Room(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1, loop: true, circularPlay: true}
  MWCGrandparentsClock: {ring: sounds/ring_loop}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
)");
    Frames(2);
    auto& clock = Component<MWCGrandparentsClock>("Clock");
    Tap({0, 0});
    EXPECT_TRUE(clock.IsOn());
    EXPECT_TRUE(clock.Ring()->IsPlaying());
    EXPECT_TRUE(clock.Ring()->Loop());
    // Long enough at a frameSpeed of 0.1 for the animation to have left A. Without that, finding A
    // shown after the second tap would prove nothing.
    RunFor(0.25f);
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Clock").isPlaying);
    EXPECT_FALSE(Named("Clock/A").ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(clock.IsOn());
    EXPECT_FALSE(clock.Ring()->IsPlaying());
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Clock").isPlaying);
    // Stopping the animation alone would leave whichever picture was showing. The clock also has
    // to go back to A and hide the other two.
    EXPECT_TRUE(Named("Clock/A").ActiveSelf());
    EXPECT_FALSE(Named("Clock/B").ActiveSelf());
    EXPECT_FALSE(Named("Clock/C").ActiveSelf());
}

TEST_F(LocationTest, TheRadioAntennaPointsTowardsTheFingerWithinItsRange) {
    Room(R"(
- name: Antenna
  layer: 8
  BoxCollider2D: {size: [0.6, 2], offset: [0, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsCassetteAntena: {rotateThis: .#Transform, minimumAngle: -60, maximumAngle: 80}
)");
    Frames(2);
    auto& antenna = Component<MWCGrandparentsCassetteAntena>("Antenna");
    // Straight up is 0, left counts as positive and right as negative. A finger at (2, 0) would
    // give -90 and is held at -60, and (-2, 0) would give 90 and is held at 80. The multiplier
    // scales the result: 45 at a half becomes 22.5.
    const struct {
        Vec2 finger;
        float multiplier, angle;
    } cases[] = {
        {{0, 2}, 1, 0}, {{2, 0}, 1, -60}, {{-2, 0}, 1, 80}, {{-1, 1}, 1, 45}, {{-1, 1}, 0.5f, 22.5f}, {{1, 1}, 1, -45},
    };
    for (const auto& c : cases) {
        antenna.multiplier = c.multiplier;
        EXPECT_NEAR(antenna.AngleTowards(c.finger), c.angle, 0.01f) << c.finger.x << "," << c.finger.y;
    }
    antenna.multiplier = 1;
    // With the lower limit moved out to -180, the same finger at (2, 0) gives its full -90, which
    // shows that the earlier -60 came from the limit.
    antenna.minimumAngle = -180;
    EXPECT_NEAR(antenna.AngleTowards({2, 0}), -90, 0.01f);
    // The press must land on the antenna's box, which covers x from -0.3 to 0.3 and y from 0 to 2.
    // The drag ends as far left as it is up, hence 45 degrees, and the angle is read after the
    // release.
    Press({0, 1.5f});
    DragTo({-1.5f, 1.5f});
    Release();
    EXPECT_NEAR(Named("Antenna").GetTransform().LocalEulerAngles().z, 45, 0.1f) << "dragged, it turns and stays";
}

// Shut, the wardrobe's own collider takes the tap and both door colliders are off. Each door moves
// 0.8 outwards from its place at 0.55, so open they stand at -1.35 and 1.35.
constexpr const char* Wardrobe = R"(
- name: Wardrobe
  layer: 8
  BoxCollider2D: {size: [2.2, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsSlidingDoors: {leftDoor: ./Left, rightDoor: ./Right, slideAmount: 0.8, defaultLeft: -0.55, defaultRight: 0.55}
  children:
    - {name: Left, at: [-0.55, 0], layer: 8, BoxCollider2D: {size: [1.1, 3], isTrigger: true, enabled: false}}
    - {name: Right, at: [0.55, 0], layer: 8, BoxCollider2D: {size: [1.1, 3], isTrigger: true, enabled: false}}
)";

// Gives the wardrobe tests short access to the doors, their colliders and their sideways
// positions. Paths start at the root, so the same helper reads both the wardrobe and its doors.
class WardrobeTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Wardrobe);
        Frames(2);
    }
    MWCGrandparentsSlidingDoors& Doors() { return Component<MWCGrandparentsSlidingDoors>("Wardrobe"); }
    bool On(const char* path) { return Named(path).Get<Engine::Collider2D>()->Enabled(); }
    float X(const char* path) { return Named(path).GetTransform().LocalPosition().x; }
    // Raises the saving moment by hand, so that a test can place it exactly in the middle of a
    // slide.
    static void Saving() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); }
};

TEST_F(WardrobeTest, ATapOnTheWardrobeOpensItATapOnADoorClosesItAndTapsWhileSlidingAreIgnored) {
    Tap({0, 0});
    EXPECT_TRUE(Doors().isOpen);
    EXPECT_TRUE(Doors().Sliding());
    // During the slide the wardrobe's collider is off and the doors' are not on yet, so the next
    // tap finds nothing that could turn the movement round.
    EXPECT_FALSE(On("Wardrobe"));
    EXPECT_FALSE(On("Wardrobe/Left"));
    Tap({0, 0}); // while sliding
    RunFor(1);
    EXPECT_TRUE(Doors().isOpen);
    EXPECT_NEAR(X("Wardrobe/Left"), -1.35f, 1e-3f);
    EXPECT_NEAR(X("Wardrobe/Right"), 1.35f, 1e-3f);
    EXPECT_FALSE(On("Wardrobe")) << "open, the wardrobe itself takes no tap";
    EXPECT_TRUE(On("Wardrobe/Left"));
    EXPECT_TRUE(On("Wardrobe/Right"));

    // Taps the right door where it now stands. Its box reaches from 0.8 to 1.9, and x 1.35 lies
    // beyond the wardrobe's own box, which ends at 1.1.
    Tap({1.35f, 0});
    RunFor(0.8f);
    EXPECT_FALSE(Doors().isOpen);
    EXPECT_NEAR(X("Wardrobe/Left"), -0.55f, 1e-3f);
    EXPECT_TRUE(On("Wardrobe"));
    EXPECT_FALSE(On("Wardrobe/Right"));
}

TEST_F(WardrobeTest, ASaveDuringTheSlidePutsTheDoorsWhereTheyWereGoingWithTheirCollidersOn) {
    Tap({0, 0});
    RunFor(0.3f);
    Saving();
    // No frame runs between the save and these checks, so the handler itself must end the slide,
    // set the doors at their goal and switch the colliders.
    EXPECT_FALSE(Doors().Sliding());
    EXPECT_NEAR(X("Wardrobe/Left"), -1.35f, 1e-3f);
    EXPECT_TRUE(On("Wardrobe/Left"));
    EXPECT_FALSE(On("Wardrobe"));
    RunFor(1);
    EXPECT_NEAR(X("Wardrobe/Left"), -1.35f, 1e-3f) << "the stopped slide moves them no further";
}

constexpr const char* Chair = R"(
- name: Chair
  MWCGrandparentsHydraulicChair: {moveAmount: 0.5}
  children:
    - {name: Seat, use: toys/socket, at: [0, 0], with: {id: 903, tag: Default\CharSitArea, size: [1.2, 1]}}
    - {name: Lever, at: [1, 0], layer: 8, BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

TEST_F(LocationTest, TheChairsLeverSendsTheSeatUpAndDownAndTakesNoTapWhileItMoves) {
    Room(Chair);
    Frames(2);
    auto& chair = Component<MWCGrandparentsHydraulicChair>("Chair");
    const auto y = [&](const char* path) { return Named(path).GetTransform().LocalPosition().y; };
    Tap({1, 0});
    EXPECT_TRUE(chair.isUp);
    EXPECT_FALSE(Named("Chair/Lever").Get<Engine::Collider2D>()->Enabled());
    // Enough for the whole move. The lever gets its collider back only at the end, so a tap cannot
    // start a second move from halfway.
    RunFor(0.3f);
    EXPECT_NEAR(y("Chair/Seat"), 0.5f, 1e-3f);
    EXPECT_NEAR(y("Chair/Lever"), 0.5f, 1e-3f);
    EXPECT_TRUE(Named("Chair/Lever").Get<Engine::Collider2D>()->Enabled());
    // Aimed higher because the lever went up with the seat: its box now covers y from 0.2 to 0.8,
    // and a tap at the old height would miss it.
    Tap({1, 0.5f});
    EXPECT_FALSE(chair.isUp);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); // half way down
    EXPECT_NEAR(y("Chair/Seat"), 0, 1e-3f);
    EXPECT_TRUE(Named("Chair/Lever").Get<Engine::Collider2D>()->Enabled()) << "no save stores a locked lever";
    EXPECT_FALSE(chair.Moving());
}

// Left has the tag for sitting dolls and Right one for toys, so a person and a thing can lie on
// the bed at the same time. The lever stands apart at (4, 2), clear of both sockets.
constexpr const char* FoldingBed = R"(
- name: Bunk
  MWEObjectAnimation: {objects: [./Up, ./Down], frameSpeed: 0.1}
  MWCGrandparentsAutoBed: {bedLeft: ./Left, bedRight: ./Right}
  children:
    - {name: Up}
    - {name: Down, active: false}
    - {name: Left, use: toys/socket, at: [-1.5, 0], with: {id: 941, tag: Default\CharSitArea, size: [1.4, 1]}}
    - {name: Right, use: toys/socket, at: [1.5, 0], with: {id: 942, tag: Test\Toy, size: [1, 1]}}
    - {name: Lever, at: [4, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
- {name: Ball, use: toys/draggable, at: [5, -3], with: {id: 943, picture: "emoji:⚽", tags: [{socketTag: {name: Test\Toy}}]}}
)";

TEST_F(LocationTest, TheFoldingBedMovesOnlyWhileNobodyLiesOnItAndFoldingUpDropsWhatWasLeft) {
    Room(FoldingBed);
    Frames(2);
    auto& bed = Component<MWCGrandparentsAutoBed>("Bunk");
    const auto lever = [&] { return Named("Bunk/Lever").Get<Engine::Collider2D>()->Enabled(); };
    Tap({4, 2});
    EXPECT_TRUE(bed.Moving());
    EXPECT_FALSE(lever());
    // Time for the two-picture animation at a frameSpeed of 0.1 to run out, after which the lever
    // must take taps again.
    RunFor(0.5f);
    EXPECT_TRUE(Named("Bunk/Down").ActiveSelf());
    EXPECT_TRUE(lever());

    ASSERT_TRUE(Component<MWSocket>("Bunk/Left").Receive(Thing("Anna"), false, true));
    ASSERT_TRUE(Component<MWSocket>("Bunk/Right").Receive(Thing("Ball"), false, true));
    Frames(2);
    // Both sides are taken now. The tap has to leave the bed unfolded because of Anna.
    Tap({4, 2});
    RunFor(0.5f);
    EXPECT_TRUE(Named("Bunk/Down").ActiveSelf()) << "someone lies on it";

    // Only Anna is taken off and the ball stays. It must not block the bed as she did, and folding
    // up has to empty its socket.
    Component<MWSocket>("Bunk/Left").RemoveAll();
    Frames(2);
    Tap({4, 2});
    RunFor(0.5f);
    EXPECT_TRUE(Named("Bunk/Up").ActiveSelf());
    EXPECT_EQ(Component<MWSocket>("Bunk/Right").Count(), 0) << "the ball dropped out";
    EXPECT_TRUE(lever());
}

// The rim has its own collider, found through ID 952, and the socket under the net has the same
// tag as the hoop. A falling ball could therefore be caught there, which is why the exit socket is
// checked too.
constexpr const char* Hoop = R"(
- name: Wall
  children:
    - name: Hoop
      use: toys/socket
      at: [0, 2]
      with: {id: 951, tag: Test\Hoop, size: [1.2, 0.7]}
      MWCGranparentsBasketballNet: {RCollider: {_target: ./Rim, _objectId: 952}, exitSocket: ../Under, colliderEnableDelay: 0.6}
      children: [{name: Rim, MWIdentifier: {ID: 952}, EdgeCollider2D: {points: [[-0.6, 0], [0.6, 0]]}}]
    - {name: Under, use: toys/socket, at: [0, 1], with: {id: 953, tag: Test\Hoop, size: [1, 0.6]}}
- {name: Ball, use: toys/draggable, at: [4, -3], with: {id: 954, picture: "emoji:🏀", tags: [{socketTag: {name: Test\Hoop}}]}}
)";

TEST_F(LocationTest, ABallInTheHoopFallsThroughTheNetWithItsOwnGravityAndTheRimClosesAgain) {
    Room(Hoop);
    Frames(2);
    const auto rim = [&] { return Named("Wall/Hoop/Rim").Get<Engine::Collider2D>()->Enabled(); };
    Ref<Engine::Rigidbody2D> body = Thing("Ball").Physics()->Rigidbody2D();
    // An uneven value on purpose: if the net changes the gravity for the fall, it has to hand back
    // this ball's 0.7 and not some common number.
    body->SetGravityScale(0.7f);
    ASSERT_TRUE(Component<MWSocket>("Wall/Hoop").Receive(Thing("Ball"), false, true));
    Frames(2);
    EXPECT_FALSE(rim());
    EXPECT_EQ(Component<MWSocket>("Wall/Hoop").Count(), 0);
    RunFor(0.4f);
    EXPECT_EQ(Component<MWSocket>("Wall/Under").Count(), 0) << "it drops out below the net";
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.7f);
    // With the 0.4 s before it this makes about 0.7 s, just past the rim's delay of 0.6 s.
    RunFor(0.3f);
    EXPECT_TRUE(rim()) << "the rim is back after its delay";
    ASSERT_TRUE(Component<MWSocket>("Wall/Hoop").Receive(Thing("Ball"), false, true));
    Frames(2);
    // The rim must really be open here, or the check after the save would pass without the save
    // having done anything. Only two frames have gone by, far fewer than the delay needs.
    ASSERT_FALSE(rim());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(rim()) << "no save stores an open rim";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
