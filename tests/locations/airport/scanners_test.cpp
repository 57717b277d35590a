// The hall's two scanners: the hand-luggage scanner that judges a bag by what it holds and anything else by its name,
// and the walk-through scanner that sweeps a doll and blinks its red lamps at a forbidden find.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/airport/main_hall/baggage_scanner.hpp"
#include "locations/airport/main_hall/people_scanner.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Puts things into a scanner's socket and checks lamps, monitor and positions at set moments of
// the pass. A hand-luggage pass has two halves of about two seconds, with the verdict in the
// middle and the release at the exit. The walk-through scan has four sweeps of 1.5 seconds, with a
// verdict already after the first. Both fixtures call Receive on the socket directly, so the tests
// depend on the scanner's timing and not on a drag.
class BaggageScanner : public AirportTest {
protected:
    // The suitcase's name becomes part of the room's text, so a test must call this before it uses
    // scanner or mouth, which are null until then.
    void Build(const std::string& caseName) {
        Room(R"(
- name: Scanner
  MWCAirportMiniScanner: {forbiddenNames: [scissors, knife], goodSprite: "emoji:✅", badSprite: "emoji:⛔",
                          redLight: ./Red, greenLight: ./Green, goodBadSR: ./Monitor,
                          middlePos: [0, 0, 0], endPos: [4, 0, 0], middlePosNotSuitcase: 0, endPosNotSuitcase: 4}
  children:
    - {name: Red}
    - {name: Green}
    - {name: Monitor, at: [0, 3], SpriteRenderer: {}}
    - {name: Mouth, at: [-4, 0], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWSocket: {socketTag: {name: Airport\Scanner}}}
- name: )" + caseName +
             R"(
  use: bags/suitcase
  at: [-6, -3.4]
  with: {id: 20960, inside_id: 20961}
  MWDraggableObject: {socketTags: [{socketTag: {name: Airport\Scanner}}]}
- {name: SCISSORS, use: toys/draggable, at: [2, -3.4], with: {id: 20962, picture: "emoji:✂️", size: [0.5, 0.5], tags: [{socketTag: {name: Bags\Suitcase}}, {socketTag: {name: Airport\Scanner}}]}}
- {name: little suitcase, use: toys/draggable, at: [5, -3.4], with: {id: 20963, picture: "emoji:👜", size: [0.6, 0.6], tags: [{socketTag: {name: Airport\Scanner}}]}}
)");
        scanner = &Component<MWCAirportMiniScanner>("Scanner");
        mouth = Find("Scanner/Mouth").Get<Core::MWSocket>().Get();
    }
    // An empty string means that the monitor shows no picture.
    std::string Monitor() {
        auto sprite = Find("Scanner/Monitor").Get<Engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    void Feed(const std::string& thing) {
        // The frame after Receive gives the scanner a chance to act on the new content before the
        // test checks it.
        mouth->Receive(Thing(thing), false, true);
        Frames(1);
    }
    MWCAirportMiniScanner* scanner = nullptr;
    Core::MWSocket* mouth = nullptr;
};

TEST_F(BaggageScanner, ABagIsJudgedByWhatItHoldsNotByItsOwnName) {
    Build("Knife Suitcase");
    auto& inside = *Named("Inside").Get<Core::MWSocket>();
    // The scissors carry the Bags\Suitcase tag as well as the scanner's, which lets them go into
    // the bag. The bag's own name holds the forbidden word knife, so the tests can tell a verdict
    // on the contents from one on the name.
    ASSERT_TRUE(inside.Receive(Thing("SCISSORS"), false, true));
    Frames(2);
    Feed("Knife Suitcase");
    EXPECT_TRUE(Find("Scanner/Green").ActiveSelf());
    EXPECT_FALSE(Find("Scanner/Red").ActiveSelf());
    EXPECT_NEAR(Thing("Knife Suitcase").GetTransform().EulerAngles().z, 270, 0.5f) << "a suitcase lies on its side";
    // The bag reaches the middle after about two seconds, and the extra 0.05 puts the check just
    // past the verdict. The second wait of the same length does this for the exit.
    RunFor(2.05f);
    EXPECT_EQ(Monitor(), "emoji:⛔") << "scissors in capitals are still scissors";
    RunFor(2.05f);
    EXPECT_FALSE(scanner->draggableO) << "out through the exit";
    EXPECT_TRUE(Find("Scanner/Red").ActiveSelf());
    EXPECT_NEAR(Thing("Knife Suitcase").GetTransform().EulerAngles().z, 0, 0.5f);

    // The same bag goes through again with nothing inside; its name still holds knife, so only the
    // contents have changed.
    inside.Remove(Thing("SCISSORS"));
    Feed("Knife Suitcase");
    RunFor(2.05f);
    EXPECT_EQ(Monitor(), "emoji:✅") << "empty: good, whatever the bag is called";
}

TEST_F(BaggageScanner, AnythingElseGoesByItsOwnNameAlongTheBeltAndOneAtATime) {
    Build("Suitcase");
    Feed("little suitcase"); // lower case: not a suitcase here
    EXPECT_NEAR(Thing("little suitcase").GetTransform().EulerAngles().z, 0, 0.01f) << "not turned";
    // Things that are not suitcases have plain numbers for their middle and end, 0 and 4, which
    // are x values; the height they came in with must therefore last the whole pass.
    const float y = Thing("little suitcase").WorldPosition().y;
    Feed("SCISSORS");
    EXPECT_FALSE(mouth->Contains(Thing("SCISSORS"))) << "the scanner is busy";
    RunFor(2.05f);
    EXPECT_EQ(Monitor(), "emoji:✅");
    EXPECT_NEAR(Thing("little suitcase").WorldPosition().y, y, 0.01f) << "it moves along x only";
    RunFor(2.05f);
    EXPECT_FALSE(scanner->draggableO);
    // Accepted this time, since the first thing has left and draggableO is empty again.
    Feed("SCISSORS");
    RunFor(2.05f);
    EXPECT_EQ(Monitor(), "emoji:⛔");
    // The verdict came just under 2.05 seconds after the feed, so this wait ends just over three
    // seconds after it. The thing itself has left about a second earlier, so the picture outlasts
    // the pass.
    RunFor(3.f);
    EXPECT_EQ(Monitor(), "") << "the monitor clears three seconds after its verdict";
}

TEST_F(BaggageScanner, ASaveFinishesAPassButLeavesAScannedThingAlone) {
    Build("Suitcase");
    Feed("SCISSORS");
    // One second is before the middle, so the save meets a pass that has no verdict yet.
    RunFor(1.f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(scanner->draggableO);
    EXPECT_NEAR(Thing("SCISSORS").WorldPosition().x, 4, 0.01f) << "put at the exit and let fall";
    EXPECT_EQ(mouth->maxAcceptedItems, 1);
    RunFor(2.f);
    Carry(Thing("SCISSORS").WorldPosition(), {-2, 1});
    // Measured after the drop and well away from the exit at x = 4, so a second save that moved
    // the thing to the exit again would show.
    const Vec2 put = Thing("SCISSORS").WorldPosition();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Thing("SCISSORS").WorldPosition().x, put.x, 0.01f);
}

class PeopleScanner : public AirportTest {
protected:
    PeopleScanner() {
        WakePoses();
        Room(R"(
- name: Scanner
  MWCAirportPeopleScanner: {forbiddenNames: [scissors], xrayToMove: ./Bar, xrayBGToMove: ./Bar back, socket: /Gate,
                            moveToDown: [0, -3, 0], moveToUp: [0, 2, 0], redLight: ./Red, redLightDoor: ./Door red}
  children: [{name: Bar}, {name: Bar back}, {name: Red, active: false}, {name: Door red, active: false}]
- {name: Gate, at: [0, -2], layer: 8, BoxCollider2D: {size: [3, 3], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Scissors, use: toys/draggable, at: [5, -3.4], with: {id: 20970, picture: "emoji:✂️", size: [0.5, 0.5]}}
)");
        scanner = &Component<MWCAirportPeopleScanner>("Scanner");
        gate = Find("Gate").Get<Core::MWSocket>().Get();
    }
    // True only when both lamps are lit, so a false result means that at least one is dark.
    bool LampsOn() { return Find("Scanner/Red").ActiveSelf() && Find("Scanner/Door red").ActiveSelf(); }
    float BarHeight() { return Find("Scanner/Bar").GetTransform().LocalScale().y; }
    MWCAirportPeopleScanner* scanner = nullptr;
    Core::MWSocket* gate = nullptr;
};

TEST_F(PeopleScanner, ACleanDollIsSweptTwiceDownAndUpAndTheScanEnds) {
    ASSERT_TRUE(gate->Receive(Thing("Girl"), false, true));
    Frames(1);
    EXPECT_FLOAT_EQ(BarHeight(), 0.08f);
    // A sweep takes 1.5 seconds from y = 2 down to y = -3, so half of it gives 2 - 5 * 0.5 = -0.5.
    RunFor(0.75f);
    EXPECT_NEAR(Find("Scanner/Bar").GetTransform().Position().y, -0.5f, 0.1f) << "half-way down, evenly";
    // Now at 5.75 seconds, just short of the 4 * 1.5 = 6 that the sweeps need; the next half
    // second passes the end.
    RunFor(5.f);
    EXPECT_TRUE(scanner->hasToRemove);
    EXPECT_FALSE(scanner->lastVerdictBad);
    RunFor(0.5f);
    EXPECT_FALSE(scanner->hasToRemove) << "four sweeps in six seconds";
    EXPECT_FLOAT_EQ(BarHeight(), 0);
    EXPECT_FALSE(LampsOn());
}

TEST_F(PeopleScanner, AForbiddenThingOnTheDollBlinksTheLampsUntilSheIsTakenOut) {
    Thing("Scissors").GetTransform().SetParent(&Thing("Girl").GetTransform()); // in her hand
    ASSERT_TRUE(gate->Receive(Thing("Girl"), false, true));
    // Just after the first sweep ends at 1.5 seconds, so the verdict is in and the lamps have come
    // on.
    RunFor(1.55f);
    EXPECT_TRUE(scanner->lastVerdictBad);
    EXPECT_TRUE(LampsOn());
    RunFor(0.5f);
    EXPECT_FALSE(LampsOn()) << "blinking every half second";
    // The lamps change at 2.0 and 2.5 seconds, so at 2.55 they are lit again. Taking the doll out
    // here must switch them off, as a dark moment of the blinking cannot pass for it.
    RunFor(0.5f);
    gate->Remove(Thing("Girl"));
    Frames(1);
    EXPECT_FALSE(LampsOn());
    // One second is two changes, so lamps that went on blinking would be lit again at this check.
    RunFor(1.f);
    EXPECT_FALSE(LampsOn()) << "the blinking stopped";
    EXPECT_FALSE(scanner->hasToRemove);
    EXPECT_FLOAT_EQ(BarHeight(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
