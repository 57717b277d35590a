// The basket court: the throw line's push, the basket that stacks balls and lets them slide down into a gap, the
// scoreboard and the ball box that shuts on a full basket, the box's picture, and the sign that hides the hearts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/basket_room/ball_box.hpp"
#include "locations/park/basket_room/basket.hpp"
#include "locations/park/basket_room/hearts_switch.hpp"
#include "locations/park/basket_room/scoreboard.hpp"
#include "locations/park/basket_room/throw_line.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tag behind socketTag has to match the Park\Ball tag of the places and the box, or no socket
// here would take the ball. This is an ordinary literal, so the backslash is doubled; the scene
// text gets a single one.
std::string Ball(const std::string& name, int id, Vec2 at) {
    return "- {name: " + name + ", use: toys/draggable, at: [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           "], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🏀\", size: [0.8, 0.8], tags: [{socketTag: "
           "{name: Park\\Ball}}]}}\n";
}

// A basket of `places` places over a bottom surface, its flag with `levels` levels, the scoreboard counting it and
// the ball box that the scoreboard's "3" shuts; three balls on the floor.
std::string Court(int places, int levels) {
    std::string yaml = R"(
- {name: Flag, at: [5, 0]}
- {name: Bottom, at: [0, -1], layer: 13, BoxCollider2D: {size: [2, 0.3]}, MWPlacementCollider: {}}
- name: Basket
  at: [0, 0]
  MWCBrisko1BasketHolder:
    moveTarget: /Flag
    placement: /Bottom
    sockets: [)";
    for (int i = 0; i < places; ++i)
        yaml += std::string(i ? ", " : "") + "./Place " + std::to_string(i);
    // Four spaces keep targetLevels beside moveTarget and sockets, inside the basket holder. Level
    // i sits at y i, so the flag's height reads as the index of its level: four levels give y 0 to
    // 3.
    yaml += "]\n    targetLevels: [";
    for (int i = 0; i < levels; ++i)
        yaml += std::string(i ? ", " : "") + "[5, " + std::to_string(i) + "]";
    yaml += "]\n  children:\n";
    // The places stand one unit apart and are 0.8 high, so neighbours don't overlap. Their ids run
    // up from 64880 and the ball box has 64886, so a seventh place would share the box's id.
    for (int i = 0; i < places; ++i)
        yaml += "    - {name: Place " + std::to_string(i) + ", use: toys/socket, at: [0, " + std::to_string(i) +
                "], with: {id: " + std::to_string(64880 + i) + ", tag: Park\\Ball, size: [1, 0.8]}}\n";
    // The scoreboard lies outside the basket, so it needs full paths where the holder has relative
    // ones. Place 0 is written without a check, so places must be at least 1.
    std::string places_ = "/Basket/Place 0";
    for (int i = 1; i < places; ++i)
        places_ += ", /Basket/Place " + std::to_string(i);
    yaml += R"(
- name: Scoreboard
  SpriteRenderer: {sprite: "emoji:🔲"}
  MWCBrisko1SocketCountSprite:
    spriteRenderer: ".#SpriteRenderer"
    sockets: [@PLACES@]
    items: [{count: 0, sprite: "emoji:0️⃣"}, {count: 1, sprite: "emoji:1️⃣"}, {count: 2, sprite: "emoji:2️⃣"}, {count: 3, sprite: "emoji:3️⃣"}]
- name: Ball box
  use: toys/socket
  at: [-4, 2]
  with: {id: 64886, tag: Park\Ball, size: [1.6, 1.2], capacity: 2, places: 2}
  MWCBrisko1OnSpriteSetSocket: {socketCountSprite: /Scoreboard, spriteToDisable: "emoji:3️⃣", socket: "."}
  MWCBrisko1ReceiveSprite:
    rSocket: {_target: ".#MWSocket"}
    rSpriteRenderer: {_target: "./Picture#SpriteRenderer"}
    empty: "emoji:📭"
    hasItem: "emoji:📬"
    full: "emoji:📫"
  children: [{name: Picture, SpriteRenderer: {sprite: "emoji:📪"}}]
)";
    // The marker is 8 characters long and only its first occurrence is replaced. Were it missing
    // from the text, find would give npos and replace would throw std::out_of_range.
    yaml.replace(yaml.find("@PLACES@"), 8, places_);
    yaml += Ball("Ball A", 64890, {-5, -3}) + Ball("Ball B", 64891, {-3, -3}) + Ball("Ball C", 64892, {3, -3}) +
            Ball("Ball D", 64893, {5, -3});
    return yaml;
}

class CourtTest : public LocationTest {
protected:
    void Open(int places, int levels) {
        Room(Court(places, levels));
        Frames(2);
    }
    MWSocket& Place(int i) { return Component<MWSocket>("Basket/Place " + std::to_string(i)); }
    MWCBrisko1BasketHolder& Basket() { return Component<MWCBrisko1BasketHolder>("Basket"); }
    float FlagLevel() { return Named("Flag").GetTransform().Position().y; }
    // Hands the ball to the basket without a finger, then gives ball and flag 30 frames to settle.
    // A failed ASSERT_TRUE returns from Sink alone, so the calling test still runs on.
    void Sink(const char* ball) {
        ASSERT_TRUE(Basket().ReceiveItem(Thing(ball))) << ball;
        Frames(30);
    }
    std::string In(int place) {
        // An empty place has no first child; the word none lets gaps be compared in the same list
        // as ball names.
        Ref<MWDraggableObject> d = Place(place).FirstChild();
        return d ? d->Owner().Name() : "none";
    }
    std::string Board() { return Component<Engine::SpriteRenderer>("Scoreboard").GetSprite()->Name(); }
    std::string BoxPicture() { return Component<Engine::SpriteRenderer>("Ball box/Picture").GetSprite()->Name(); }
};

TEST_F(CourtTest, TheBasketStacksBallsLowestFirstAndTheFlagClimbsToItsTopLevel) {
    Open(3, 4);
    Press({-5, -2.9f});
    // x 0.8 lies beyond the places, whose right edge is at 0.5, but still over the bottom, which
    // reaches x 1. The drop is aimed at the bottom surface, and the basket has to choose the
    // place.
    BringTo(Thing("Ball A"), {0.8f, -0.3f});
    Release();
    RunFor(1);
    EXPECT_EQ(In(0), "Ball A") << "a ball landing on the bottom goes into the lowest place";
    Sink("Ball B");
    Sink("Ball C");
    EXPECT_EQ((std::vector<std::string>{In(0), In(1), In(2)}),
              (std::vector<std::string>{"Ball A", "Ball B", "Ball C"}));
    EXPECT_FLOAT_EQ(FlagLevel(), 3);
    EXPECT_FALSE(Basket().ReceiveItem(Thing("Ball D"))) << "a full basket takes nothing more";
}

TEST_F(CourtTest, WithFewerLevelsTheFlagStaysAtTheTop) {
    Open(3, 3);
    for (const char* ball : {"Ball A", "Ball B", "Ball C"})
        Sink(ball);
    // count is the index of the flag's level, not the number of balls: three levels have the
    // indices 0 to 2, so it stays at 2 while the places hold three.
    EXPECT_EQ(Basket().count, 2);
    EXPECT_FLOAT_EQ(FlagLevel(), 2);
}

// The top ball moves down first, while the middle place is being emptied.
TEST_F(CourtTest, TakingOutTheLowestBallLetsTheOthersSlideDown) {
    Open(3, 4);
    for (const char* ball : {"Ball A", "Ball B", "Ball C"})
        Sink(ball);
    Place(0).Remove(Thing("Ball A"));
    Frames(30);
    // Ball C ends up below Ball B, so the order of stacking is not kept.
    EXPECT_EQ((std::vector<std::string>{In(0), In(1), In(2)}), (std::vector<std::string>{"Ball C", "Ball B", "none"}));
    // A ball that changes places leaves one and enters another, which must cancel out for flag and
    // scoreboard: only the ball taken out may bring them from 3 to 2.
    EXPECT_FLOAT_EQ(FlagLevel(), 2);
    EXPECT_EQ(Board(), "emoji:2️⃣");
}

TEST_F(CourtTest, WithTwoPlacesNothingSlidesDown) {
    Open(2, 3);
    Sink("Ball A");
    Sink("Ball B");
    Place(0).Remove(Thing("Ball A"));
    Frames(30);
    EXPECT_EQ(In(0), "none");
    EXPECT_EQ(In(1), "Ball B");
}

// The scoreboard's "3" shuts the ball box and empties it; its next picture opens it again. The box's own picture
// shows it empty, holding a ball and full.
TEST_F(CourtTest, TheScoreboardCountsAndItsFullPictureShutsTheBallBox) {
    Open(3, 4);
    auto& box = Component<MWSocket>("Ball box");
    EXPECT_EQ(Board(), "emoji:🔲") << "the authored picture stays until the first change";
    ASSERT_TRUE(box.Receive(Thing("Ball D")));
    Frames(30);
    EXPECT_EQ(BoxPicture(), "emoji:📬");
    std::vector<std::string> boards;
    for (const char* ball : {"Ball A", "Ball B"}) {
        Sink(ball);
        boards.push_back(Board());
    }
    box.Remove(Thing("Ball D"));
    Frames(2);
    EXPECT_EQ(BoxPicture(), "emoji:📭");
    ASSERT_TRUE(box.Receive(Thing("Ball D")));
    ASSERT_TRUE(box.Receive(Thing("Ball C")));
    Frames(30);
    EXPECT_EQ(BoxPicture(), "emoji:📫");
    // Ball C has to leave the box to become the basket's third ball. Ball D stays in it, or the
    // count of 0 below would prove nothing.
    box.Remove(Thing("Ball C"));
    Frames(2);
    Sink("Ball C");
    boards.push_back(Board());
    EXPECT_EQ(boards, (std::vector<std::string>{"emoji:1️⃣", "emoji:2️⃣", "emoji:3️⃣"}));
    EXPECT_EQ(box.Count(), 0) << "the full basket's picture empties the box";
    EXPECT_FALSE(box.Owner().Get<Engine::BoxCollider2D>()->Enabled());
    // Place 2 is the top one, so no ball above it can slide and disturb the count. Counted twice,
    // the discard would show 1 instead of 2.
    Place(2).Discard(Thing("Ball C"));
    Frames(30);
    EXPECT_EQ(Board(), "emoji:2️⃣") << "a discard counts once";
    EXPECT_TRUE(box.Owner().Get<Engine::BoxCollider2D>()->Enabled());
}

// A load that put balls in the basket is counted: the flag and the scoreboard show it, and a ball taken out
// counts down from there.
TEST_F(CourtTest, ALoadIsCountedFromWhatThePlacesHold) {
    Open(3, 4);
    Sink("Ball A");
    Sink("Ball B");
    // Both counters go to 0 while the places still hold two balls, as if a load had filled the
    // places without counting. No frame runs between Raise and the checks, so the recount has to
    // happen within that call.
    Basket().count = 0;
    Component<MWCBrisko1SocketCountSprite>("Scoreboard").commonCount = 0;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Basket().count, 2);
    EXPECT_FLOAT_EQ(FlagLevel(), 2);
    EXPECT_EQ(Board(), "emoji:2️⃣");
    Place(1).Remove(Thing("Ball B"));
    Frames(30);
    EXPECT_EQ(Board(), "emoji:1️⃣");
    EXPECT_FLOAT_EQ(FlagLevel(), 1);
}

constexpr const char* ThrowRoom = R"(
- {name: Throw line, use: toys/socket, at: [0, 1], with: {id: 64895, tag: Park\Ball, size: [4, 3]}, MWCBrisko1BasketArea: {}}
- {name: Shelf, use: toys/socket, at: [-5, 2], with: {id: 64896, tag: Park\Ball, size: [1.4, 1.2]}}
)";

TEST_F(CourtTest, TheThrowLinesPushGrowsWithTheCarrysSpeedAndIsCapped) {
    Room(ThrowRoom);
    auto& line = Component<MWCBrisko1BasketArea>("Throw line");
    // The four cases fit speed times 100 less 10, cut off at 10 on each axis: 0 gives -10, 0.15
    // gives 5, and 1 would give 90 but is held to 10. The cap works upwards only, as -3 goes all
    // the way to -310.
    for (const auto& [speed, force] : std::vector<std::pair<Vec2, Vec2>>{
             {{0, 0}, {-10, -10}}, {{1, 0}, {10, -10}}, {{0.1f, 0.15f}, {0, 5}}, {{-3, 0}, {-310, -10}}}) {
        EXPECT_FLOAT_EQ(line.ForceFor(speed).x, force.x);
        EXPECT_FLOAT_EQ(line.ForceFor(speed).y, force.y);
    }
    EXPECT_EQ(Component<MWSocket>("Throw line").maxAcceptedItems, 0);
}

// A ball carried through the line and put down on the shelf beside it is no longer carried: the speed its carry
// left stays for the next throw instead of being written over with a standstill.
TEST_F(CourtTest, TheLineStopsMeasuringABallOnceItIsPutDown) {
    Room(ThrowRoom + Ball("Ball", 64897, {-2, -3}));
    auto& line = Component<MWCBrisko1BasketArea>("Throw line");
    Press({-2, -2.9f});
    // The second drag leaves the line towards the left, so the last speed measured has a negative
    // x.
    DragTo({0, 1}, 10);
    DragTo({-5, 2}, 10);
    const Vec2 carried = line.velocity;
    EXPECT_LT(carried.x, -1) << "measured while it was carried";
    Release();
    Frames(30);
    ASSERT_TRUE(Component<MWSocket>("Shelf").Contains(Thing("Ball")));
    EXPECT_FLOAT_EQ(line.velocity.x, carried.x);
    EXPECT_FALSE(Component<MWSocket>("Throw line").Contains(Thing("Ball")));
}

TEST_F(CourtTest, TheSignsHideAndBringBackTheHeartsBar) {
    Room(R"(
- {name: Hearts bar, MWHeartsUI: {}}
- {name: Hide, at: [-3, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCBrisko1InteractiveMenuSetter: {heartMenu: "/Hearts bar#MWHeartsUI"}}
- {name: Show, at: [3, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCBrisko1InteractiveMenuSetter: {value: true}}
)");
    // The show sign has no heartMenu authored, so it depends on this shared instance, set by hand
    // before the first tap. The hide sign names the bar by its path.
    Features::MWHeartsUI::Instance = Ref<Features::MWHeartsUI>(&Component<Features::MWHeartsUI>("Hearts bar"));
    Frames(2);
    Tap({-3, -2});
    EXPECT_FALSE(Named("Hearts bar").ActiveSelf());
    Tap({3, -2});
    EXPECT_TRUE(Named("Hearts bar").ActiveSelf()) << "the show sign found the bar by its instance";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
