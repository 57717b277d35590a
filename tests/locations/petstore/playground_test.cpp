// The playground and the pound: the seesaws that tip and rock under their riders, the hamster wheel with its
// baskets, the offset seat for small pets, and the swing's ropes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/petstore/playground/droppings.hpp"
#include "locations/petstore/playground/hamster_wheel.hpp"
#include "locations/petstore/playground/offset_seat.hpp"
#include "locations/petstore/playground/potty_spot.hpp"
#include "locations/petstore/playground/seesaw.hpp"
#include "locations/petstore/playground/swing_rope.hpp"
#include "locations/petstore/pound/picky_seesaw.hpp"
#include "petstore_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A board at (0, -1) with a pet seat and a doll seat at each end; `kind` is the seesaw's class and `extra` its
// further fields.
std::string Seesaw(const char* kind, const char* extra = "") {
    // The class name is spliced in as the component's key, and the extra text lands where one more
    // of its fields would stand. One field such as "acceptChars: false" therefore needs no
    // indentation of its own, while a second line in it would need four spaces. The empty default
    // leaves only a blank line.
    return std::string(R"(
- name: Board
  at: [0, -1]
  )") + kind +
           R"(:
    leftSide: {petSock: "./Left pet#MWSocket", charSock: "./Left doll#MWSocket"}
    rightSide: {petSock: "./Right pet#MWSocket", charSock: "./Right doll#MWSocket"}
    )" + extra +
           R"(
  children:
    - {name: Left doll, use: toys/socket, at: [-3, 0.3], with: {id: 970, tag: Default\CharSitArea, size: [1, 1]}}
    - {name: Left pet, use: toys/socket, at: [-1.5, 0.3], with: {id: 971, tag: Pets\PetSitArea, size: [1, 1]}}
    - {name: Right pet, use: toys/socket, at: [1.5, 0.3], with: {id: 972, tag: Pets\PetSitArea, size: [1, 1]}}
    - {name: Right doll, use: toys/socket, at: [3, 0.3], with: {id: 973, tag: Default\CharSitArea, size: [1, 1]}}
- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 974}}
- {name: Cat, use: pets/cat, at: [5, -3.4], MWIdentifier: {ID: 975}}
- {name: Girl, use: characters/girl, at: [6, -3.4], MWIdentifier: {ID: 976}}
)";
}

class SeesawTest : public PetstoreTest {
protected:
    // Turns an angle given as 0 to 360 into a signed one, so a board tipped to the right reads -10
    // and not 350. Exactly 180 stays 180.
    float Z(const char* name) {
        float z = Named(name).GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Asks only whether the seat's collider is on, which is how a seesaw shuts a seat; it does not
    // tell whether somebody sits there.
    bool Senses(const char* seat) { return Component<MWSocket>(seat).Collider()->Enabled(); }
    // Empties the seat, then lets one frame pass so that the board can react before the caller
    // looks at the other seats.
    void Leave(const char* seat) {
        Component<MWSocket>(seat).DiscardAll();
        Frames(1);
    }
};

// A rider on the left gives +10 degrees and one on the right -10. The test goes through one rider,
// two riders, the other one alone and none, each stage starting from the angle the last one left.
TEST_F(SeesawTest, ADogTipsTheBoardItsWayThenADollAtTheOtherEndRocksItUntilTheDogLeaves) {
    WakePoses();
    Room(Seesaw("MWCPetstoreTovrin"));
    const Ref<Engine::AudioClip> swing = Clip("swing");
    // The room's text names no sound, so the clip is set on the component once the room exists and
    // before anybody sits down.
    Component<MWCPetstoreTovrin>("Board").soundOnSwing = swing;
    Seat("Dog", "Left pet");
    // A swing takes one second; the extra tenth lets it come to its end, so the angle can be
    // checked closely.
    RunFor(1.1f);
    EXPECT_NEAR(Z("Board"), 10, 1e-3f);
    // The seat's own -10 cancels the board's +10, which keeps the rider upright.
    EXPECT_NEAR(Z("Left doll"), -10, 1e-3f) << "the seats turn against the board";
    EXPECT_FALSE(Senses("Left doll")) << "one rider an end";
    EXPECT_TRUE(Senses("Right doll"));

    Seat("Girl", "Right doll"); // a second a swing, from where it was
    // Each pass lasts 0.5 + 0.47 + 0.03 = 1 s, so the loop keeps step with the swings. The board
    // starts at +10, hence -10 comes first. The end is checked 0.03 s early with a wide margin: at
    // an even 20 degrees a second the board would be at -9.4, within the 1.5 allowed.
    for (const float end : {-10.f, 10.f, -10.f}) {
        RunFor(0.5f);
        EXPECT_NEAR(Z("Board"), 0, 1.5f);
        RunFor(0.47f);
        EXPECT_NEAR(Z("Board"), end, 1.5f);
        RunFor(0.03f);
    }
    EXPECT_TRUE(Playing(swing)) << "a creak at each end";

    // Half a swing after the last end the board is near level, so the dog leaves while it is
    // moving and not at a standstill.
    RunFor(0.5f);
    Leave("Left pet");
    EXPECT_TRUE(Senses("Left doll"));
    RunFor(1.1f);
    EXPECT_NEAR(Z("Board"), -10, 1e-3f) << "it tips to the rider left";
    // One and a half swings, not two: a board that was still rocking would be caught away from its
    // end, not back at -10 by chance.
    RunFor(1.5f);
    EXPECT_NEAR(Z("Board"), -10, 1e-3f) << "and stays";
    // With both ends empty the board has to go back to level, and the seats' counter-turn has to
    // go back to 0 with it.
    Leave("Right doll");
    RunFor(1.1f);
    EXPECT_NEAR(Z("Board"), 0, 1e-3f);
    EXPECT_NEAR(Z("Right pet"), 0, 1e-3f);
}

TEST_F(SeesawTest, ABoardThatTakesNoDollsShutsItsDollSeats) {
    // The doll seats are shut by a capacity of 0, while the pet seat keeps its single place.
    Room(Seesaw("MWCPetstoreTovrin", "acceptChars: false"));
    EXPECT_EQ(Component<MWSocket>("Left doll").maxAcceptedItems, 0);
    EXPECT_EQ(Component<MWSocket>("Right doll").maxAcceptedItems, 0);
    EXPECT_EQ(Component<MWSocket>("Left pet").maxAcceptedItems, 1);
}

TEST_F(SeesawTest, ThePoundsSeesawThrowsOffACatSilentlyAndTakesADog) {
    Room(Seesaw("MWCPetstoreLimitedTovrin", "acceptedPetTypes: [Dog]"));
    const Ref<Engine::AudioClip> boing = Clip("boing");
    Component<MWCPetstoreLimitedTovrin>("Board").soundOnReceive = boing;
    // The cat is put in directly and the result of the call is not looked at: what counts is that
    // the seat is empty two frames later.
    Component<MWSocket>("Right pet").Receive(Thing("Cat"), false, true);
    Frames(2);
    EXPECT_EQ(Component<MWSocket>("Right pet").Count(), 0) << "thrown off";
    EXPECT_FALSE(Playing(boing));
    // Throwing the cat off must also leave the doll seat at the same end open, or that end would
    // stay blocked by a rider who is gone.
    EXPECT_TRUE(Senses("Right doll"));
    // Longer than a whole swing, so a board that had answered to the cat would have moved by now;
    // it also gives the cat time to drop.
    RunFor(1.5f);
    EXPECT_NEAR(Z("Board"), 0, 1e-3f) << "the board does not move";
    EXPECT_LT(Thing("Cat").WorldPosition().y, -2.5f) << "it fell";
    Seat("Dog", "Right pet");
    EXPECT_TRUE(Playing(boing));
    RunFor(1.1f);
    EXPECT_NEAR(Z("Board"), -10, 1e-3f);
}

TEST(SeesawBlend, TurnsTheShortWayRound) {
    struct Case {
        float a, b, t, expected;
    };
    // From 10 to 350 the difference of 340 is taken as -20, so half of it gives 0. From 350 to 10
    // the +20 is added without wrapping, which gives 370, so a result may lie beyond 360. A blend
    // of 2 is held at 1: 0 to 10 ends at 10, not 20.
    for (const Case& c : {Case{0, 10, 0.5f, 5}, Case{10, 350, 0.5f, 0}, Case{350, 10, 1, 370}, Case{0, -10, 1, -10},
                          Case{5, 5, 0.7f, 5}, Case{0, 10, 2, 10}})
        EXPECT_NEAR(MWCPetstoreTovrin::Blend(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " to " << c.b;
}

// The wheel at (0, 0) between two baskets at their rest heights, with a hamster and a bunny on the floor.
constexpr const char* Wheel = R"(
- {name: Wheel, at: [0, 1]}
- name: Wheel place
  use: toys/socket
  at: [0, 0.5]
  with: {id: 980, tag: Pets\PetSitArea, size: [2, 2]}
  MWCPetstoreHamsterWheelSwing: {wheel: /Wheel, leftBasket: /Left basket, rightBasket: /Right basket, leftRope: /Left rope, rightRope: /Right rope}
- {name: Left basket, at: [-2, 3.0]}
- {name: Right basket, at: [2, 2.3]}
- {name: Left rope, at: [-2, 3.4], scale: [1, 0.31, 1]}
- {name: Right rope, at: [2, 3.4], scale: [1, 0.8, 1]}
- {name: Hamster, use: pets/hamster, at: [-5, -3.4], MWIdentifier: {ID: 981}}
- {name: Bunny, use: pets/bunny, at: [5, -3.4], MWIdentifier: {ID: 982}}
)";

// A high basket goes with a short rope: 3.0 with 0.31 on the left and 2.3 with 0.8 on the right. A
// swing exchanges these values between the sides.
class WheelTest : public PetstoreTest {
protected:
    void SetUp() override {
        loop = Clip("whirr");
        LoadRoom(Wheel);
        // The loop can only be set once the room has been loaded; the two frames after it let the
        // components start before a test acts.
        Swing().loop = loop;
        Frames(2);
    }
    MWCPetstoreHamsterWheelSwing& Swing() { return Component<MWCPetstoreHamsterWheelSwing>("Wheel place"); }
    float Y(const char* name) { return Named(name).GetTransform().Position().y; }
    // A rope's length is its vertical scale, not a distance in the room.
    float Length(const char* rope) { return Named(rope).GetTransform().LocalScale().y; }
    Ref<Engine::AudioClip> loop;
};

// The baskets have changed places by 1.5 s and are back by 2.5 s, which fits one second each way
// after about half a second for the hamster to get in.
TEST_F(WheelTest, AHamsterTurnsTheWheelAndSwingsTheBasketsUntilItLeaves) {
    Seat("Hamster", "Wheel place");
    RunFor(0.6f);
    EXPECT_TRUE(Swing().IsRunning());
    EXPECT_TRUE(Playing(loop));
    const float z0 = Named("Wheel").GetTransform().LocalEulerAngles().z;
    RunFor(0.25f);
    EXPECT_NE(Named("Wheel").GetTransform().LocalEulerAngles().z, z0) << "the wheel turns";
    RunFor(0.65f);
    EXPECT_NEAR(Y("Left basket"), 2.3f, 0.05f);
    EXPECT_NEAR(Y("Right basket"), 3.0f, 0.05f);
    EXPECT_NEAR(Length("Left rope"), 0.8f, 0.02f);
    RunFor(1.0f);
    EXPECT_NEAR(Y("Left basket"), 3.0f, 0.05f) << "and back";
    // At about 3 s the baskets are in the middle of a swing, so taking the hamster out now shows
    // that they go home from wherever they are.
    RunFor(0.5f);
    Component<MWSocket>("Wheel place").DiscardAll();
    Frames(1);
    EXPECT_FALSE(Playing(loop));
    RunFor(0.6f);
    EXPECT_NEAR(Y("Left basket"), 3.0f, 1e-3f);
    EXPECT_NEAR(Y("Right basket"), 2.3f, 1e-3f);
    EXPECT_NEAR(Length("Left rope"), 0.31f, 1e-3f);
    EXPECT_NEAR(Length("Right rope"), 0.8f, 1e-3f);
    // Read after the baskets are home and compared a second later, so even a slow run-on of the
    // wheel would show.
    const float rest = Named("Wheel").GetTransform().LocalEulerAngles().z;
    RunFor(1);
    EXPECT_FLOAT_EQ(Named("Wheel").GetTransform().LocalEulerAngles().z, rest) << "the wheel stands still";
}

TEST_F(WheelTest, ABunnyIsThrownOutAndTheWheelNeverRuns) {
    Component<MWSocket>("Wheel place").Receive(Thing("Bunny"), false, true);
    Frames(2);
    EXPECT_EQ(Component<MWSocket>("Wheel place").Count(), 0);
    // The hamster has the wheel running within 0.6 s, so 1.5 s would also show a late start. The
    // seat is at 0.5, so a height below -2.5 means the bunny dropped.
    RunFor(1.5f);
    EXPECT_FALSE(Swing().IsRunning());
    EXPECT_FALSE(Playing(loop));
    EXPECT_LT(Thing("Bunny").WorldPosition().y, -2.5f) << "it fell out";
}

TEST_F(WheelTest, AHamsterTakenOutOnItsWayInNeverStartsTheWheel) {
    // The basket is moved off its rest height of 3.0 by hand; finding it there at the end shows
    // that it was brought back and not merely left alone.
    Named("Left basket").GetTransform().SetPosition({-2, 2.3f, 0});
    Seat("Hamster", "Wheel place");
    // Short enough that the wheel has not begun to run, so the removal falls into the time before
    // the start.
    RunFor(0.2f);
    Component<MWSocket>("Wheel place").DiscardAll();
    RunFor(1.5f);
    EXPECT_FALSE(Swing().IsRunning());
    EXPECT_FALSE(Playing(loop));
    EXPECT_NEAR(Y("Left basket"), 3.0f, 1e-3f);
}

TEST_F(PetstoreTest, TheOffsetSeatLiftsABirdAndLeavesADog) {
    Room(R"(
- {name: Plain, use: toys/socket, at: [0, 0], with: {id: 993, tag: Pets\PetSitArea, size: [2, 2]}}
- {name: Seat, use: toys/socket, at: [0, 0], with: {id: 990, tag: Pets\PetSitArea, size: [2, 2]}, MWCPetstoreOffsetHamster: {hamsterOffset: [0, 0.1, 0], birdOffset: [0.2, 0.3, 0]}}
- {name: Seat 2, use: toys/socket, at: [0, 0], with: {id: 994, tag: Pets\PetSitArea, size: [2, 2]}, MWCPetstoreOffsetHamster: {hamsterOffset: [0, 0.1, 0], birdOffset: [0.2, 0.3, 0]}}
- {name: Bird, use: pets/bird, at: [-5, -3.4], MWIdentifier: {ID: 991}}
- {name: Dog, use: pets/dog, at: [5, -3.4], MWIdentifier: {ID: 992}}
)");
    // The position is read while the pet still sits, because emptying the seat lets it go. The
    // second that follows clears the spot for the next seat, which lies in the same place.
    const auto placeIn = [&](const char* pet, const char* seat) {
        Seat(pet, seat);
        const Vec3 at = Named(pet).GetTransform().Position();
        Component<MWSocket>(seat).DiscardAll();
        RunFor(1);
        return at;
    };
    // The plain seat gives the bird's usual position, so the difference is the offset alone: 0.2
    // and 0.3 from birdOffset, not the 0.1 of hamsterOffset.
    const Vec3 bird = placeIn("Bird", "Plain"), lifted = placeIn("Bird", "Seat");
    EXPECT_NEAR(lifted.x - bird.x, 0.2f, 1e-3f);
    EXPECT_NEAR(lifted.y - bird.y, 0.3f, 1e-3f);
    // The dog gets a seat of its own with the same offsets. If either were applied to it, its
    // height would differ by 0.1 or 0.3.
    const Vec3 dog = placeIn("Dog", "Plain"), kept = placeIn("Dog", "Seat 2");
    EXPECT_NEAR(kept.y, dog.y, 1e-3f);
    EXPECT_NEAR(kept.x, dog.x, 1e-3f);
}

TEST(SwingRopeLength, FollowsTheTableForBothSidesWithStrictBounds) {
    struct Case {
        float z;
        bool mirrored;
        std::optional<float> length;
    };
    // An angle exactly on a bound belongs to no range: 335 gives no length, though 330 gives 1.6
    // and 345 gives 1.2. An empty result differs from every length, so a lost range cannot pass
    // for 1. At 0 only the side that is not mirrored has a length.
    for (const Case& c : {Case{0, false, 1.f}, Case{0, true, std::nullopt}, Case{50, false, 0.4f},
                          Case{20, false, 0.6f}, Case{300, false, 1.f}, Case{345, false, 1.2f}, Case{330, false, 1.6f},
                          Case{30, false, std::nullopt}, Case{110, false, std::nullopt}, Case{320, false, std::nullopt},
                          Case{335, false, std::nullopt}, Case{20, true, 1.6f}, Case{300, true, 0.4f},
                          Case{350, true, 1.f}, Case{10, true, 1.2f}, Case{338, true, std::nullopt}})
        EXPECT_EQ(MWCPetStoreSwingRopes::LengthAt(c.z, c.mirrored), c.length) << c.z << (c.mirrored ? " mirrored" : "");
}

TEST_F(PetstoreTest, ARopePointsAtItsSeat) {
    Room(R"(
- {name: Seat, at: [1, -1]}
- {name: Rope, at: [0, 0], MWCPetStoreSwingRopes: {lookAt: /Seat}}
- {name: Straight, at: [1, 1], scale: [1, 0.5, 1], MWCPetStoreSwingRopes: {lookAt: /Seat}}
)");
    // The rope hangs downwards at 0, so a turn of +45 points it at a seat one unit right and one
    // down. Negative readings are brought into 0 to 360 before the comparison.
    float z = Named("Rope").GetTransform().EulerAngles().z;
    if (z < 0)
        z += 360;
    EXPECT_NEAR(z, 45, 0.01f); // down and to the right
    EXPECT_NEAR(Named("Rope").GetTransform().LocalScale().y, 0.4f, 1e-4f);
    // This rope starts at a scale of 0.5, so a 1 here was set by the component and was not there
    // from the start.
    EXPECT_NEAR(Named("Straight").GetTransform().LocalScale().y, 1, 1e-4f) << "straight below";
}

// The potty spot at (0, -2) and the droppings' spawner below the view, with four droppings in its pool.
constexpr const char* Potty = R"(
- name: Spot
  use: toys/socket
  at: [0, -2]
  with: {id: 1050, tag: Pets\PetSitArea, size: [2, 1.2]}
  MWCPetstorePetsPoop: {spawner: "/Droppings#MWClickSpawner"}
- name: Droppings
  at: [0, -6]
  MWClickSpawner: {poolTransform: ./Pool}
  MWCPetStoreShitManager: {}
  children:
    - name: Pool
      children:
        - {name: Dropping 1, use: toys/draggable, with: {id: 1051, picture: "emoji:💩"}}
        - {name: Dropping 2, use: toys/draggable, with: {id: 1052, picture: "emoji:💩"}}
        - {name: Dropping 3, use: toys/draggable, with: {id: 1053, picture: "emoji:💩"}}
        - {name: Dropping 4, use: toys/draggable, with: {id: 1054, picture: "emoji:💩"}}
- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 1055}}
- {name: Cat, use: pets/cat, at: [5, -3.4], MWIdentifier: {ID: 1056}}
)";

class PottyTest : public PetstoreTest {
protected:
    void SetUp() override {
        splat = Clip("splat");
        LoadRoom(Potty);
        Component<MWCPetstorePetsPoop>("Spot").poopSound = splat;
        Frames(3);
    }
    // Counts the droppings in play: one that waits in the pool is inactive.
    int Out() {
        int n = 0;
        for (const char* d : {"Dropping 1", "Dropping 2", "Dropping 3", "Dropping 4"})
            n += Named(d).ActiveSelf() ? 1 : 0;
        return n;
    }
    Ref<Engine::AudioClip> splat;
};

TEST_F(PottyTest, APetLeftOnTheSpotDoesItsBusinessUnderItAndTheSpotTakesTheNextPetMeanwhile) {
    Seat("Dog", "Spot");
    RunFor(0.1f);
    EXPECT_EQ(Component<MWSocket>("Spot").Count(), 0) << "free for the next pet";
    Seat("Cat", "Spot");
    // The dog has now had 3.2 s and the cat 3.1 s, both past the three seconds a dropping takes,
    // although the dog gave up its place after 0.1 s.
    RunFor(3.1f);
    EXPECT_EQ(Out(), 2) << "both pets made one";
    EXPECT_TRUE(Playing(splat));
    const Vec3 dog = Named("Dog").GetTransform().Position();
    // The dog sat down first, so the first dropping out of the pool is its own. It lies 0.18 above
    // the dog's position and at most 0.05 to either side; the 1e-4 is for rounding.
    const Vec3 dropping = Named("Dropping 1").GetTransform().Position();
    EXPECT_NEAR(dropping.y, dog.y + 0.18f, 1e-3f);
    EXPECT_NEAR(dropping.x, dog.x, 0.05f + 1e-4f);
}

TEST_F(PottyTest, APetPickedUpBeforeThreeSecondsMakesNothing) {
    Seat("Dog", "Spot");
    RunFor(1);
    const Vec2 at = Thing("Dog").WorldPosition();
    // The hold and the drag begin about a second after the dog sat down, well before its three
    // seconds are up.
    Press(at + Vec2{0, 0.6f});
    RunFor(0.4f);
    DragTo({-4, 2});
    // Without this check a dog that was never picked up could not be told from one that was.
    ASSERT_TRUE(Thing("Dog").IsMoving()) << "the finger holds the dog";
    // More than four seconds have passed since the dog sat down, so a dropping that was still due
    // would be out. The finger is lifted only afterwards, so the dog is held all the while.
    RunFor(3);
    EXPECT_EQ(Out(), 0);
    Release();
}

TEST_F(PottyTest, WhenTheLastDroppingComesOutTheOldestGoesBackInTurn) {
    auto& manager = Component<MWCPetStoreShitManager>("Droppings");
    // The list holds all four from the start, including those still in the pool; it keeps the
    // order in which they go back.
    ASSERT_EQ(manager.spawnedList.size(), 4u);
    auto& spawner = Component<Core::MWClickSpawner>("Droppings");
    for (int i = 0; i < 3; ++i)
        spawner.GenerateNewItem();
    RunFor(1);
    EXPECT_EQ(Out(), 3);
    // Three out leaves one in the pool and nothing returns. The fourth empties it, so Dropping 1
    // goes back and moves to the end of the list: 2, 3, 4, 1.
    spawner.GenerateNewItem(); // the last one
    RunFor(1);
    EXPECT_EQ(Out(), 3) << "the oldest went back";
    EXPECT_FALSE(Named("Dropping 1").ActiveSelf());
    EXPECT_EQ(manager.spawnedList.back()->Name(), "Dropping 1");
    // The list is now the gone one, 3, 4, 1. The next item empties the pool again, the gone one is
    // skipped and 3 goes back, which leaves the gone one, 4, 1, 3. Out() looks up all four by
    // name, so it is not used from here on.
    Engine::DestroyImmediate(Named("Dropping 2")); // gone for good: passed over
    spawner.GenerateNewItem();                     // takes Dropping 1 again and empties the pool
    RunFor(1);
    EXPECT_FALSE(Named("Dropping 3").ActiveSelf());
    EXPECT_FALSE(manager.spawnedList.front()) << "the gone one keeps its place";
    EXPECT_EQ(manager.spawnedList.back()->Name(), "Dropping 3");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
