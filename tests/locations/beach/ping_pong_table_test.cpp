// The table-tennis table with two dolls at its ends: the rally's path for every way the rackets and the folded halves
// stand, the ball's loop and its landing spots, a doll carried out of view, and a save in the middle of a rally.
#include <gtest/gtest.h>

#include <map>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/beach/beach/ping_pong_table.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Writes the table's room as text from one builder each for an end, a half and a racket, tied
// together by object paths, so a renamed object must be renamed in the paths too. The fixture puts
// rackets into the dolls' hands, folds halves by tapping them, and spells the rally's points out
// as a string, which the tests compare after each change. The timed tests follow the table's
// counter, the index of the point the current segment starts from.
std::string End(const char* side, float x, const char* doll) {
    return std::string("    - name: ") + side + " end\n      at: [" + std::to_string(x) +
           ", -3.4]\n      layer: 8\n      BoxCollider2D: {size: [1.4, 2.6], offset: [0, 1.3], isTrigger: true}\n"
           "      MWIdentifier: {ID: " +
           std::to_string(side[0] == 'L' ? 940 : 941) +
           "}\n      MWSocket: {socketTag: {name: Default\\CharStandArea}}\n"
           "      MWCPingPongTableSocket: {socketSidePoint: \"../" +
           side +
           " half/Bounce\", placeholder: ./Place}\n      children:\n        - {name: Place, active: false}\n"
           "        - {name: " +
           doll + ", use: characters/" + (side[0] == 'L' ? "girl" : "boy") +
           ", MWIdentifier: {ID: " + std::to_string(side[0] == 'L' ? 942 : 943) + "}}\n";
}

// Each half points at its own end and at the other half, so both must be in the room. The wall
// point is set one unit towards the net: -1 + 1 and 1 - 1 both give x 0, where the net stands.
std::string Half(const char* side, float x) {
    const std::string other = side[0] == 'L' ? "Right" : "Left";
    return std::string("    - name: ") + side + " half\n      at: [" + std::to_string(x) +
           ", -2.2]\n      SortingGroup: {sortingOrder: 11}\n"
           "      MWCPingPongTableSide: {closedPoint: ./Wall, net: ../Net, thisSideSocket: \"../" +
           side + " end#MWCPingPongTableSocket\", otherSide: \"../" + other +
           " half#MWCPingPongTableSide\"}\n      children:\n        - {name: Bounce, at: [0, 0.1]}\n"
           "        - {name: Wall, at: [" +
           std::to_string(side[0] == 'L' ? 1.0f : -1.0f) +
           ", 1]}\n        - name: Fold\n          layer: 8\n          BoxCollider2D: {size: [1.9, 0.6], isTrigger: "
           "true}\n"
           "          MWClickableObject: {actAsBackground: false}\n"
           "          MWEClickObjectAnimation: {objects: [./Flat, ./Up], frameSpeed: 0.05}\n"
           "          children: [{name: Flat}, {name: Up, active: false}]\n";
}

// The tags for both hands let the tests put a racket in either. The child must be called "Middle",
// since the path's labels are told apart by that name.
std::string Racket(const char* name, float x, int id) {
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🏓\", size: [0.6, 0.8], tags: [{socketTag: {name: Default\\CharRightHand}}, "
           "{socketTag: {name: Default\\CharLeftHand}}]}, MWEPingPongRacket: {middle: ./Middle}, children: [{name: "
           "Middle, at: [0, 0.5]}]}\n";
}

// The order of the pieces matters: halves and ends are indented as further children of the table
// and must follow its list, while the rackets are objects of the room itself and come last.
std::string TableRoom() {
    return std::string(R"(
- name: Table
  MWCPingPongTable:
    foldable: true
    ballSpeed: 1
    ballHeight: 1
    leftSocket: "./Left end#MWCPingPongTableSocket"
    rightSocket: "./Right end#MWCPingPongTableSocket"
    leftSide: "./Left half#MWCPingPongTableSide"
    rightSide: "./Right half#MWCPingPongTableSide"
    ballTemplate: templates/beach/ping_pong_ball
  children:
    - {name: Net, at: [0, -2], SpriteRenderer: {sprite: "emoji:⬜", sortingOrder: 12}}
)") + Half("Left", -1) +
           Half("Right", 1) + End("Left", -3, "Nina") + End("Right", 3, "Leo") + Racket("Red", -5, 944) +
           Racket("Blue", -4, 945) + Racket("Green", 4.5f, 946);
}

class PingPongTest : public SandTest {
protected:
    PingPongTest() {
        Room(TableRoom());
        Frames(2);
        table = &Component<MWCPingPongTable>("Table");
    }
    Extensions::MWECharacterController& Doll(const char* name) {
        return Component<Extensions::MWECharacterController>(name);
    }
    // Hands the racket straight to the hand's socket, without a finger, then runs two frames
    // before the path is read.
    void InHand(const char* racket, const char* doll, bool left) {
        auto& d = Doll(doll);
        (left ? d.socketData.leftHand : d.socketData.rightHand)->Receive(Thing(racket), false, true);
        Frames(2);
    }
    // The same tap folds a flat half and unfolds a folded one. The 0.3 s leave time for the two
    // pictures of the turn at 0.05 s each.
    void Fold(const char* half) {
        const Vec3 at = Named(std::string(half) + " half").GetTransform().Position();
        Tap({at.x, at.y});
        RunFor(0.3f);
    }
    // The rally's points by what they are: a racket's name, "side L", "wall R".
    std::string Path() {
        std::string s;
        for (const Ref<Engine::Transform>& p : table->PointsList()) {
            const std::string& owner = p->Owner().Name();
            const std::string& parent = p->Parent()->Owner().Name();
            // A racket's point takes the name of the racket above it; the others take the first
            // letter of their half, so "Bounce" under "Left half" becomes "side L".
            std::string label = owner == "Middle"   ? parent
                                : owner == "Bounce" ? "side " + parent.substr(0, 1)
                                                    : "wall " + parent.substr(0, 1);
            s += (s.empty() ? "" : ", ") + label;
        }
        return s;
    }
    Vec3 BallAt() { return table->Ball()->GetTransform().Position(); }
    // Frames until the ball starts the segment from that point; the seconds it took.
    float SegmentTime(int counter) {
        float seconds = 0;
        // Gives up after 120 frames, two seconds, and the check below then fails instead of the
        // loop hanging. If the counter already stands at the wanted point, the result is 0.
        for (int i = 0; i < 120 && table->Counter() != counter; ++i) {
            Frames(1);
            seconds += 1.f / 60;
        }
        EXPECT_EQ(table->Counter(), counter);
        return seconds;
    }
    MWCPingPongTable* table = nullptr;
};

TEST_F(PingPongTest, ThePathFollowsTheRacketsInHandAndTheFoldedHalves) {
    EXPECT_EQ(Path(), "");
    EXPECT_FALSE(table->Ball());
    InHand("Red", "Nina", false);
    EXPECT_EQ(Path(), "Red") << "one racket: the ball hops on it";
    ASSERT_TRUE(table->Ball());
    EXPECT_EQ(table->Ball()->Name(), MWCPingPongTable::BALL_NAME);
    InHand("Blue", "Nina", true);
    EXPECT_EQ(Path(), "Blue, Red, Blue") << "from hand to hand, the left first";
    InHand("Green", "Leo", false);
    // The first point is repeated at the end to close the loop, so five entries make four
    // segments. Of Nina's two rackets only the left one, Blue, plays across the table.
    EXPECT_EQ(Path(), "Green, side L, Blue, side R, Green") << "rebuilt from Leo's end";
    Fold("Left");
    EXPECT_TRUE(Component<MWCPingPongTableSide>("Left half").closed);
    EXPECT_EQ(Path(), "Green, side R, wall L, side R, Green") << "Leo plays against Nina's folded half";
    Fold("Right");
    EXPECT_EQ(Path(), "") << "both halves folded";
    // The net is drawn at 12, so a folded half goes one above it, to 13, and an unfolded one goes
    // back to 11.
    EXPECT_EQ(Named("Right half").Get<Engine::SortingGroup>()->SortingOrder(), 13) << "in front of the net, folded";
    EXPECT_FALSE(table->Ball());
    Fold("Left");
    EXPECT_EQ(Path(), "Blue, side L, wall R, side L, Blue");
    // Taken out of Leo's hand: Nina alone, against his folded half.
    Doll("Leo").socketData.rightHand->Remove(Thing("Green"));
    Frames(2);
    EXPECT_EQ(Path(), "Blue, side L, wall R, side L, Blue");
    Fold("Right");
    EXPECT_EQ(Path(), "Blue, Red, Blue");
    EXPECT_EQ(Named("Right half").Get<Engine::SortingGroup>()->SortingOrder(), 11) << "behind the net, unfolded";
}

TEST_F(PingPongTest, FoldingTheOnlyPlayersHalfTakesTheBallAway) {
    InHand("Red", "Nina", false);
    ASSERT_TRUE(table->Ball());
    Fold("Left");
    EXPECT_EQ(Path(), "");
    RunFor(0.1f);
    EXPECT_FALSE(table->Ball());
    EXPECT_THROW(Named(MWCPingPongTable::BALL_NAME), std::runtime_error) << "destroyed, not hidden";
}

// A racket at each end: the ball goes racket, far half, racket, near half and round again, landing on each half up
// to half a unit from its spot, which goes back to its place when the ball leaves it.
TEST_F(PingPongTest, TheBallLoopsBetweenTheRacketsAndLandsNearEachSpot) {
    InHand("Red", "Nina", false);
    const Vec2 leftSpot = Component<MWCPingPongTableSocket>("Left end").defaultPointPosition;
    // Queued before Leo gets his racket, because that starts the new rally, which draws the shift
    // of its first landing spot. The spot's own x is -1, so the ball should land at -0.6.
    Engine::ScriptDraws({0.4f}); // the far spot moves 0.4 to the right
    InHand("Green", "Leo", false);
    ASSERT_EQ(Path(), "Green, side L, Red, side R, Green");
    EXPECT_NEAR(Named("Table/Left half/Bounce").GetTransform().Position().x, leftSpot.x + 0.4f, 1e-4);
    // The two frames run by InHand already belong to this segment, so about 0.47 s are measured,
    // within the tolerance.
    EXPECT_NEAR(SegmentTime(1), 0.5f, 0.05f) << "half a second a segment";
    EXPECT_NEAR(BallAt().x, leftSpot.x + 0.4f, 1e-4) << "it landed on the moved spot";
    SegmentTime(2);
    EXPECT_NEAR(Named("Table/Left half/Bounce").GetTransform().Position().x, leftSpot.x, 1e-4) << "back in its place";
    SegmentTime(3);
    SegmentTime(0);
    EXPECT_EQ(Path(), "Green, side L, Red, side R, Green") << "round again after four segments";
    EXPECT_TRUE(table->Ball());
    float lowest = 10, highest = -10;
    // Two seconds cover four segments of half a second, one whole round.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, BallAt().y);
        highest = std::max(highest, BallAt().y);
    }
    EXPECT_GT(highest, lowest + 0.5f) << "it flies in arcs";
}

// Leo carried off his end leaves Nina alone; carried back, the place shows while he is over it, and he plays again.
TEST_F(PingPongTest, ADollCarriedOffAndBackToHerEndStopsAndRestartsTheRally) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    const Vec2 end = Component<MWCPingPongTableSocket>("Right end").WorldPosition();
    Press(end + Vec2{0, 1.5f});
    // Lets go at x 4.5, outside the end's box, which spans 2.3 to 3.7, so Leo does not fall back
    // into his place.
    DragTo(end + Vec2{1.5f, 3});
    Release();
    RunFor(1);
    EXPECT_FALSE(Component<MWCPingPongTableSocket>("Right end").Character());
    EXPECT_EQ(Path(), "Red") << "Nina alone";
    Press(Component<Extensions::MWECharacterController>("Leo").WorldPosition() + Vec2{0, 1.5f});
    DragTo(Component<Extensions::MWECharacterController>("Leo").WorldPosition() + Vec2{0, 2});
    BringTo(Thing("Leo"), end);
    EXPECT_TRUE(Named("Table/Right end/Place").ActiveSelf()) << "the place shows under him";
    Release();
    RunFor(1);
    EXPECT_FALSE(Named("Table/Right end/Place").ActiveSelf());
    EXPECT_TRUE(Component<MWCPingPongTableSocket>("Right end").Character());
    EXPECT_EQ(Path(), "Green, side L, Red, side R, Green");
}

// A doll carried out of view stops the ball; the one at the other end, in view, plays on alone.
TEST_F(PingPongTest, ADollOutOfViewStopsTheBallAndTheOtherPlaysAlone) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    // Leo's status is set by hand, so that he counts as in view when Nina's leaving makes the
    // table look for who can play on.
    Doll("Leo").Visibility()->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Visible;
    Doll("Nina").OnBecameInvisible.Raise(Ref<Core::MWBehaviour>(&Doll("Nina")));
    Frames(1);
    EXPECT_TRUE(Component<MWCPingPongTableSocket>("Left end").rackets.empty());
    EXPECT_EQ(Path(), "Green");
    Doll("Nina").OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&Doll("Nina")));
    Frames(1);
    // The rally now starts from Nina's end, the one that changed last, just as it started from
    // Leo's when he got his racket.
    EXPECT_EQ(Path(), "Red, side R, Green, side L, Red");
}

TEST_F(PingPongTest, ASaveTakesTheBallAwayAndTheLoadStartsTheRallyAgain) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    // Runs into the second segment, past the 0.5 s of the first, so that a counter of 0 after the
    // load shows a new start and not a rally carried on.
    RunFor(0.7f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // Checked with no frame in between: the ball has to be gone by the time the save's hooks
    // return.
    EXPECT_FALSE(table->Ball());
    Frames(2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    ASSERT_TRUE(table->Ball());
    EXPECT_EQ(table->Counter(), 0) << "from its first point";
    EXPECT_EQ(Path().size() > 0, true);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
