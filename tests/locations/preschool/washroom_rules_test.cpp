// The little chair and the washroom's rules: who may sit in the chair, what the potty's bowl takes and when it
// flushes, when the washbasin's water runs, and the step where a child puts down what she holds.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/nap_room/kids_chair.hpp"
#include "locations/preschool/washroom/potty.hpp"
#include "locations/preschool/washroom/sink.hpp"
#include "locations/preschool/washroom/washing_step.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

class WashroomRulesTest : public LocationTest {
protected:
    // The constructor runs before the test's body, so this comes before any Room() that holds
    // figures.
    WashroomRulesTest() { WakePoses(); }
    // Whether the socket refuses the thing when it is carried over it.
    bool Refuses(const char* socket, const char* thing) {
        // Asks through the socket's own delegate and not through the prop's method, so the answer
        // also shows that the prop has hooked itself to the socket. True means the thing is
        // refused.
        return Component<MWSocket>(socket).draggableIgnoreInterogations.Invoke(
            Ref<Core::MWDraggableObject>(&Thing(thing)), Vec2{0, 0});
    }
};

TEST_F(WashroomRulesTest, TheLittleChairTakesBabiesAndDollsOnly) {
    // Both dolls carry the chair's socket tag and the same picture, so the tag alone would let
    // either of them sit. What sets them apart for the chair is the name.
    Room(R"(
- {name: Chair, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharSitArea, size: [1.2, 1]}, MWCPreschoolKidsChair: {}}
- {name: Baby, use: characters/baby, at: [-5, -3.4], MWIdentifier: {ID: 11}}
- {name: Teenager, use: characters/teenager, at: [-3, -3.4], MWIdentifier: {ID: 12}}
- {name: Woman, use: characters/woman, at: [-1, -3.4], MWIdentifier: {ID: 13}}
- {name: rag doll, use: toys/draggable, at: [2, -3.4], with: {id: 14, picture: "emoji:🪆", tags: [{socketTag: {name: Default\CharSitArea}}]}}
- {name: Doll, use: toys/draggable, at: [4, -3.4], with: {id: 15, picture: "emoji:🪆", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& chair = Component<MWCPreschoolKidsChair>("Chair");
    // The chair's method is called directly here, which tests its rule alone; the checks after the
    // loop go through the socket.
    const struct {
        const char* thing;
        bool refused;
    } cases[] = {{"Baby", false}, {"Teenager", true}, {"Woman", true}, {"rag doll", false}, {"Doll", true}};
    for (const auto& c : cases)
        EXPECT_EQ(chair.Socket_DraggableIgnoreInterrogations(Ref<Core::MWDraggableObject>(&Thing(c.thing)), {}),
                  c.refused)
            << c.thing;
    // With nothing to judge, the answer is to refuse.
    EXPECT_TRUE(chair.Socket_DraggableIgnoreInterrogations(nullptr, {}));
    // A carried figure asks the socket: the chair's veto is heard.
    EXPECT_TRUE(Refuses("Chair", "Woman"));
    EXPECT_FALSE(Refuses("Chair", "rag doll"));
}

// PAPER PIECE and Cup both carry the bowl's tag, so if the cup is refused it is the potty's rule
// that does it and not the tag. The seat and the bowl are separate sockets, which lets the test
// tell their removals apart.
constexpr const char* pottyRoom = R"(
- name: Potty
  MWCPreschoolFlushToiletOnRemove: {flushSound: sounds/flush, toiletSocket: ./Seat, toiletTrashSocket: ./Bowl}
  children:
    - {name: Seat, use: toys/socket, with: {id: 10, tag: Default\CharSitArea, size: [1.4, 0.8]}}
    - {name: Bowl, at: [3, 0], use: toys/socket, with: {id: 11, tag: Miscs\TrashCan, size: [1, 0.5]}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 12}}
- {name: PAPER PIECE, use: toys/draggable, at: [-4, -3.4], with: {id: 13, picture: "emoji:🧻", tags: [{socketTag: {name: Miscs\TrashCan}}]}}
- {name: Cup, use: toys/draggable, at: [-2, -3.4], with: {id: 14, picture: "emoji:🥤", tags: [{socketTag: {name: Miscs\TrashCan}}]}}
)";

TEST_F(WashroomRulesTest, ThePottysBowlTakesPiecesInAnyCaseAndOnlyGettingOffTheSeatFlushes) {
    Room(pottyRoom);
    auto& potty = Component<MWCPreschoolFlushToiletOnRemove>("Potty");
    auto& bowl = Component<MWSocket>("Potty/Bowl");
    auto& seat = Component<MWSocket>("Potty/Seat");
    // This rule too refuses when it is handed nothing.
    EXPECT_TRUE(potty.IgnoreAll(nullptr, {}));
    EXPECT_TRUE(Refuses("Potty/Bowl", "Cup"));
    EXPECT_FALSE(Refuses("Potty/Bowl", "PAPER PIECE")) << "the name is read in any case";
    // Receive and Remove are asserted, because a paper that never went in or out would make the
    // silence checked below prove nothing.
    ASSERT_TRUE(bowl.Receive(Thing("PAPER PIECE")));
    ASSERT_TRUE(bowl.Remove(Thing("PAPER PIECE")));
    EXPECT_FALSE(Playing(potty.flushSound)) << "taking something out of the bowl does not flush";
    ASSERT_TRUE(seat.Receive(Thing("Girl")));
    // Sitting down is silent as well; only the removal that follows may start the flush.
    EXPECT_FALSE(Playing(potty.flushSound));
    ASSERT_TRUE(seat.Remove(Thing("Girl")));
    EXPECT_TRUE(Playing(potty.flushSound));
}

// The component's line is left open so that the branch below can close it with or without the
// socket. The Bowl object is in the room either way: withSocket decides only whether the basin
// refers to it.
std::string Basin(bool withSocket) {
    std::string s = R"(
- name: Basin
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolSinkSound: {sound: sounds/water_run)";
    s += withSocket ? ", socket: ./Bowl}\n" : "}\n";
    s += R"(  children:
    - {name: Bowl, at: [0, 1.5], use: toys/socket, with: {id: 10, tag: Consumables\Dispenser, size: [1, 1]}}
- {name: Cup, use: food/cup, at: [4, -3.4], MWIdentifier: {ID: 11}}
)";
    return s;
}

TEST_F(WashroomRulesTest, TheBasinsWaterRunsATapOnAndATapOffWhileNothingStandsInIt) {
    Room(Basin(true));
    auto& basin = Component<MWCPreschoolSinkSound>("Basin");
    EXPECT_FALSE(basin.Running()) << "quiet until tapped";
    // The basin's collider reaches from y -0.5 to 0.5 and the bowl's from 1 to 2, so this tap
    // lands on the basin and not on the bowl above it.
    Tap({0, 0});
    EXPECT_TRUE(basin.Running());
    Tap({0, 0});
    EXPECT_FALSE(basin.Running());
    // The water is off when the cup goes in, so the next tap would turn it on if the bowl were
    // empty.
    ASSERT_TRUE(Component<MWSocket>("Basin/Bowl").Receive(Thing("Cup")));
    Tap({0, 0});
    EXPECT_FALSE(basin.Running()) << "a cup in the basin: the tap does nothing";
}

TEST_F(WashroomRulesTest, ABasinWithoutItsSocketTakesNoTap) {
    // The bowl stands empty here, so the missing reference is the only thing that keeps the water
    // from running.
    Room(Basin(false));
    Tap({0, 0});
    EXPECT_FALSE(Component<MWCPreschoolSinkSound>("Basin").Running());
}

TEST_F(WashroomRulesTest, OnTheStepAChildDropsWhatSheHoldsAndTakesNothingUntilSheStepsOff) {
    // Book, Ball and Cap are tagged for the left and the right hand alike, so either hand would
    // take any of them. Book and Ball fill the hands before the step, and Cap is kept for the
    // check after it.
    Room(R"(
- {name: Step, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharStandArea, size: [2, 1]}, MWCPreschoolEmptyHandsInSocket: {}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
- {name: Book, use: toys/draggable, at: [-4, -3.4], with: {id: 12, picture: "emoji:📘", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Ball, use: toys/draggable, at: [-2, -3.4], with: {id: 13, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Cap, use: toys/draggable, at: [-6, -3.4], with: {id: 14, picture: "emoji:🧢", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
)");
    auto& girl = Component<MWECharacterController>("Girl");
    // The hands are sockets of the girl herself, reached through her socketData, so the test sees
    // the same ones that the step empties and turns off.
    MWSocket& left = *girl.socketData.leftHand;
    MWSocket& right = *girl.socketData.rightHand;
    ASSERT_TRUE(left.Receive(Thing("Book")));
    ASSERT_TRUE(right.Receive(Thing("Ball")));
    auto& step = Component<MWSocket>("Step");
    ASSERT_TRUE(step.Receive(Thing("Girl")));
    RunFor(0.5f); // a figure is received once she has moved onto the step
    EXPECT_EQ(left.Count(), 0);
    EXPECT_EQ(right.Count(), 0) << "both hands put down what they held";
    // Written with "or" so that it fails if even one hand is still on, while the check after she
    // steps off uses "and" because both must be back.
    EXPECT_FALSE(left.Enabled() || right.Enabled()) << "her hands take nothing while she stands there";
    ASSERT_TRUE(step.Remove(Thing("Girl")));
    EXPECT_TRUE(left.Enabled() && right.Enabled()) << "stepped off, she can hold things again";
    // Beyond the flag, this shows that a hand really takes a thing again.
    EXPECT_TRUE(left.Receive(Thing("Cap")));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
