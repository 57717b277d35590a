// A timed arcade machine under real taps on its play button: the round on the clock, the flying labels and the
// penalties, leaving the room mid-round, the best score kept in the room's save, and the tickets a round pays.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/arcade_game.hpp"
#include "locations/park/arcade/high_score.hpp"
#include "locations/park/arcade/park_menu_switch.hpp"
#include "locations/park/arcade/prize.hpp"
#include "locations/park/arcade/score_board.hpp"
#include "locations/park/arcade/ticket.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A machine with its play button on the left, its ticket button on the right, a clock, a score that sends labels,
// a best score kept in a data holder, and a prize of three score levels that hands out the blank ticket of its
// holder into its slot.
constexpr const char* MachineRoom = R"(
- {name: Label, active: false, children: [{name: Text, WorldText: {}}]}
- {name: Store, MWIdentifier: {ID: 64290}, MWEDataHolder: {}}
- name: Tickets
  MWCBrisko1GameTicket: {_ticketTypes: [{sprite_hold: "emoji:🎟️", sprite_folded: "emoji:📃", value: 2}, {sprite_hold: "emoji:🎫", sprite_folded: "emoji:📄", value: 1}]}
- name: Machine
  MWCBrisko1Game:
    room: {RoomName: Arcade}
    playScreen: ./PlayScreen
    resetScreen: ./ResetScreen
    playButtons: ["./Play#MWClickableObject"]
    ticketButtons: ["./Ticket button#MWClickableObject"]
    timer: "./Clock#MWCBrisko1Timer"
    points: "./Score#MWCBrisko1Points"
    highScore: "./Best#MWCBrisko1HighScore"
    prize: "./Prize#MWCBrisko1GamePrize"
  children:
    - {name: PlayScreen}
    - {name: ResetScreen, active: false}
    - {name: Play, use: toys/tappable, at: [-4, -2], with: {picture: "emoji:▶️"}}
    - {name: Ticket button, use: toys/tappable, at: [4, -2], with: {picture: "emoji:🎫"}}
    - {name: Clock, at: [-2, 2], MWCBrisko1Timer: {textField: "./Text#WorldText", transactionPrefab: /Label, useColors: true}, children: [{name: Text, WorldText: {}}]}
    - name: Score
      at: [0, 2]
      MWCBrisko1Points: {textField: "./Text#WorldText", defaultText: "0", game: "/Machine#MWCBrisko1Game", transactionPrefab: /Label, useColors: true, negativeValueColor: [1, 0, 0, 1]}
      children: [{name: Text, WorldText: {}}]
    - name: Best
      at: [2, 2]
      MWCBrisko1HighScore: {textField: "./Text#WorldText", rDataHolder: {_target: /Store, _objectId: 64290, _typeId: "Game:Mirrowen.Extensions.MWEDataHolder"}}
      children: [{name: Text, WorldText: {}}]
    - name: Prize
      MWCBrisko1GamePrize: {scoreLevels: [10, 20, 30]}
      children:
        - name: Give away
          MWCBrisko1GamePrizeGiveAway:
            rTicketHolder: {_target: /Machine/Holder, _objectId: 64291, _typeId: "Game:Mirrowen.Core.MWSocket"}
            rTicketOutput: {_target: /Machine/Slot, _objectId: 64292, _typeId: "Game:Mirrowen.Core.MWSocket"}
    - name: Holder
      at: [0, -1]
      use: toys/socket
      with: {id: 64291, tag: Park\Ticket, capacity: 2}
      children:
        - {name: Blank, use: toys/draggable, with: {id: 64293, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}, MWESpriteManager: {}}
        - {name: Second blank, use: toys/draggable, with: {id: 64294, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}, MWESpriteManager: {}}
    - {name: Slot, at: [3, -1], use: toys/socket, with: {id: 64292, tag: Park\Ticket, capacity: 2}}
)";

// Each test gets its own copy of the machine's room, loaded by the constructor, so scores, tickets
// and the stored best score start afresh.
class ArcadeGameTest : public LocationTest {
protected:
    ArcadeGameTest() {
        Room(MachineRoom);
        Frames(2);
        // This counts how often a round is reported as ended. The tests use it to show that one
        // round ends exactly once, however it is stopped.
        Game().OnStopGame.Add(&Game(), [this] { ++rounds; });
    }
    MWCBrisko1Game& Game() { return Component<MWCBrisko1Game>("Machine"); }
    // The clock, the score, the best score and the flying label each have a child named Text, so
    // the counter's path has to come before it.
    std::string Text(const std::string& counter) { return Component<Engine::WorldText>(counter + "/Text").text; }
    // The room change is reported by hand, with nothing but a name, so the test needs no rooms and
    // no moving camera. The name is what matters here: the machine's own room is "Arcade".
    void EnterRoom(const char* name) {
        Core::RoomInformations room;
        room.RoomName = name;
        Core::MWCameraManager::Instance->onRoomChanged(room);
        Frames(1);
    }
    int rounds = 0;
};

// The round is played to its end on the clock: still running 29.5 s after the score check and over
// one second later.
TEST_F(ArcadeGameTest, ARoundRunsOnTheClockAndEndsWithTheResetScreenTheBestScoreAndItsTickets) {
    Game().AddPoint(5);
    Tap({-4, -2});
    ASSERT_TRUE(Game().IsPlaying());
    EXPECT_EQ(Text("Machine/Clock"), "29");
    EXPECT_EQ(Text("Machine/Score"), "0") << "a point before the round does not count";
    EXPECT_FALSE(Named("PlayScreen").ActiveSelf());
    Game().AddPoint(12);
    Game().StartGame(); // changes nothing during a round
    // The play button is tapped again in mid-round. A restart would set the score back to 0, so
    // the 12 points that remain show that neither this tap nor the call above had an effect.
    Tap({-4, -2});
    EXPECT_EQ(Text("Machine/Score"), "12p");

    RunFor(29.5f);
    EXPECT_TRUE(Game().IsPlaying());
    RunFor(1);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(Named("ResetScreen").ActiveSelf());
    EXPECT_EQ(Text("Machine/Best"), "12");
    // The data holder is what keeps the score for the save, so the new best has to reach it as
    // well as the text on the machine.
    EXPECT_EQ(Component<Extensions::MWEDataHolder>("Store").ints, 12);
    // The prize levels are 10, 20 and 30. A score of 12 reaches only the first, which makes one
    // ticket.
    EXPECT_EQ(Component<MWCBrisko1GamePrize>("Prize").TicketCount(), 1);
    Game().StopGame(); // changes nothing outside a round
    EXPECT_EQ(rounds, 1);

    // The next round starts from nothing; the same score again is no new best.
    Tap({-4, -2});
    EXPECT_EQ(Text("Machine/Score"), "0");
    Game().AddPoint(12);
    Game().StopGame();
    EXPECT_EQ(Component<MWCBrisko1HighScore>("Best").highScore, 12);
    EXPECT_EQ(rounds, 2);
}

// Points given with a position start as a copy of the label at that place and are added when it
// reaches the counter. Points given without one, as in the other tests, count at once.
TEST_F(ArcadeGameTest, LabelsFlyToTheirCounterAndOnlyCountThereDuringTheRound) {
    Tap({-4, -2});
    Game().AddPoint(0, {-6, 2, 0});
    Engine::SceneObject& zero = Named("Label(Clone)");
    EXPECT_EQ(zero.GetInChildren<Engine::WorldText>()->text, "+0");
    // Zero counts as a gain: it has a plus sign and the plain white colour, not that of a penalty.
    EXPECT_EQ(zero.GetInChildren<Engine::WorldText>()->color, Engine::Color::White());
    Game().AddPoint(7, {-6, 2, 0});
    RunFor(4);
    EXPECT_EQ(Text("Machine/Score"), "7p");

    // A penalty bigger than the time left stops the clock at 0, and the round ends after the second under way; the
    // points still in the air then land on a round that is over.
    Game().AddPoint(4, {-6, 2, 0});
    Game().AddTime(-100, {-2, 1, 0});
    Engine::WorldText& penalty = *Named("Label(Clone)").GetInChildren<Engine::WorldText>();
    EXPECT_EQ(penalty.text, "-100");
    // The scene sets a colour for negative values on the score but none on the clock, so this red
    // comes from the clock's own default.
    EXPECT_EQ(penalty.color, (Engine::Color{1, 0, 0, 1}));
    RunFor(2);
    EXPECT_FALSE(Game().IsPlaying());
    RunFor(4);
    // Had the late points counted, the score would be 7 + 4 = 11.
    EXPECT_EQ(Component<MWCBrisko1Points>("Score").CurrentPoints(), 7);
}

// The machine first has to be told that its own room is entered, so that the next change counts as
// leaving it. Leaving ends the round like any other stop, with the best score and the tickets: 25
// points pass the levels 10 and 20, which makes two.
TEST_F(ArcadeGameTest, LeavingTheMachinesRoomEndsTheRoundAndComingBackShowsThePlayScreen) {
    EnterRoom("Arcade");
    Tap({-4, -2});
    Game().AddPoint(25);
    EnterRoom("Game room");
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(Named("ResetScreen").ActiveSelf());
    EXPECT_EQ(Text("Machine/Best"), "25");
    EXPECT_EQ(Component<MWCBrisko1GamePrize>("Prize").TicketCount(), 2);
    EXPECT_FALSE(Component<MWCBrisko1Timer>("Clock").isTimerRunning);
    EnterRoom("Arcade");
    EXPECT_TRUE(Named("PlayScreen").ActiveSelf());
    EXPECT_FALSE(Named("ResetScreen").ActiveSelf());
    // Coming back only swaps the screens. It neither starts a round nor reports the old one as
    // ended a second time.
    EXPECT_EQ(rounds, 1);
}

TEST_F(ArcadeGameTest, TheBestScoreOfTheSaveComesBackAfterALoad) {
    // The value is put straight into the holder, as if a save had filled it, and the machine reads
    // it only when the load is reported.
    Component<Extensions::MWEDataHolder>("Store").ints = 40;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Text("Machine/Best"), "40");
    Tap({-4, -2});
    // One point below the loaded best must leave both the machine and the holder at 40. A best
    // score still at 0 after the load would be overwritten with 39.
    Game().AddPoint(39);
    Game().StopGame();
    EXPECT_EQ(Component<MWCBrisko1HighScore>("Best").highScore, 40);
    EXPECT_EQ(Component<Extensions::MWEDataHolder>("Store").ints, 40);
}

// The winnings are paid as one ticket whose value is the number of levels reached, not as that
// many tickets.
TEST_F(ArcadeGameTest, ARoundPaysOneTicketOfItsWinnings) {
    auto& prize = Component<MWCBrisko1GamePrize>("Prize");
    // A level counts as soon as the score equals it: 10 gives 1 and 30 gives 3, while 25 stays at
    // 2 and 5 gives none.
    for (auto [score, tickets] : {std::pair{25, 2}, {5, 0}, {30, 3}, {10, 1}})
        EXPECT_EQ(prize.GetPrizeTicketCount(score), tickets) << score;

    Tap({-4, -2});
    Game().AddPoint(20);
    Game().StopGame();
    ASSERT_EQ(prize.TicketCount(), 2) << "counted without a prize display";
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Slot").Count(), 1);
    // A score of 20 reaches two levels, so the blank moved into the slot has become the kind of
    // ticket with the value 2.
    EXPECT_EQ(MWCBrisko1GameTicket::GetTicketValue(&Thing("Blank")), 2);
    EXPECT_EQ(prize.TicketCount(), 0) << "a round pays once";

    // The next blank of the holder is not handed out for the same round.
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Slot").Count(), 1);
    // The second blank is still in the holder. The slot would have room for it, so it is the
    // ticket count of 0 that keeps it back.
    EXPECT_EQ(Component<MWSocket>("Holder").Count(), 1);
}

class PrizeDisplayTest : public LocationTest {};

// The sign pops up first; each ticket picture pops up when the one before it has, but only as many as were won.
TEST_F(PrizeDisplayTest, ShowsAsManyTicketsAsWereWonOneAfterTheOther) {
    // Each onCompleteScaleToIndex names the entry of scaleTo that follows: the sign starts entry
    // 1, which is Won 1, and so on. The ticket entries are inactive at first, so they wait for
    // their turn. A change in the order of the list must be carried over to these indices.
    Room(R"(
- name: Show
  MWCBrisko1GamePrizeAnimation:
    activeTargets: [{targetObject: ./Won 1, value: false}, {targetObject: ./Won 2, value: false}, {targetObject: ./Won 3, value: false}]
    scaleTo:
      - {targetObject: ./Sign, value: [1, 1, 1], time: 0.2, onCompleteScaleToIndex: 1}
      - {isActive: false, targetObject: ./Won 1, value: [1, 1, 1], time: 0.2, onCompleteScaleToIndex: 2}
      - {isActive: false, targetObject: ./Won 2, value: [1, 1, 1], time: 0.2, onCompleteScaleToIndex: 3}
      - {isActive: false, targetObject: ./Won 3, value: [1, 1, 1], time: 0.2}
    rotateTo: [{targetObject: ./Sign, value: [0, 0, 10], time: 0.1, loopCount: 2}]
    tickets: [./Won 1, ./Won 2, ./Won 3]
  children: [{name: Sign}, {name: Won 1, active: false}, {name: Won 2, active: false}, {name: Won 3, active: false}]
)");
    Frames(2);
    auto& show = Component<MWCBrisko1GamePrizeAnimation>("Show");
    auto Shown = [&] {
        std::string shown;
        for (const char* won : {"Won 1", "Won 2", "Won 3"})
            shown += Named(won).ActiveSelf() ? "x" : "-";
        return shown;
    };
    show.PlayPrizeAnimation(2);
    // The sign takes 0.2 s and the first ticket ends at 0.4 s, so at 0.3 s only the first ticket
    // is out.
    RunFor(0.3f);
    EXPECT_EQ(Shown(), "x--");
    // All four steps would be over after 0.8 s. At 1.3 s the third ticket is therefore missing
    // because only two were won, not because its turn is still to come.
    RunFor(1);
    EXPECT_EQ(Shown(), "xx-");
    EXPECT_EQ(show.rotateTo[0].currentLoopCount, 2) << "two swings, then rest";
    EXPECT_NEAR(Named("Sign").GetTransform().LocalEulerAngles().z, 0, 0.01f);

    // A new showing first hides the tickets of the last one, before any frame runs. Otherwise the
    // second ticket would stay on although only one was won this time.
    show.PlayPrizeAnimation(1);
    EXPECT_EQ(Shown(), "---");
    RunFor(1.2f);
    EXPECT_EQ(Shown(), "x--");
}

class ParkMenuSwitchTest : public LocationTest {};

// The scene switches the menu; a load leaves the day-reward panel as the switch last left it.
TEST_F(ParkMenuSwitchTest, TheDayRewardPanelStandsAsideWhileTheMenuIsOff) {
    Room(R"(
- {name: Panel}
- {name: Arcade, MWCBrisko1SetMenu: {dayRewards: /Panel}}
)");
    Frames(2);
    auto& menu = Component<MWCBrisko1SetMenu>("Arcade");
    // The argument is a number because the scene calls this as an event: 0 switches the menu off
    // and 1 switches it on. The panel follows the menu.
    menu.SetMenuEvent(0);
    EXPECT_TRUE(menu.IsDisabled());
    EXPECT_FALSE(Named("Panel").ActiveSelf());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Named("Panel").ActiveSelf());
    menu.SetMenuEvent(1);
    EXPECT_FALSE(menu.IsDisabled());
    EXPECT_TRUE(Named("Panel").ActiveSelf());
    menu.SetMenuEvent(0);
    // Reporting a load, as above, leaves the panel off. Calling this method directly is a
    // different path, which brings both the menu and the panel back.
    menu.AfterLoad(); // switches the menu back on
    EXPECT_FALSE(menu.IsDisabled());
    EXPECT_TRUE(Named("Panel").ActiveSelf());
}

// No scene is needed, as the list of kinds is static and is filled by hand. Each kind has a held
// picture, a folded picture and a value; here both pictures are the same.
TEST(ArcadeTicketTest, ATicketIsWorthTheKindWhosePictureIsNearestInHeight) {
    Ref<Engine::Texture> paper(Engine::Texture::Create(64, 64));
    auto Picture = [&](float height) { return Ref<Engine::Sprite>(Engine::Sprite::Create(paper, {0, 0, 32, height})); };
    Ref<Engine::Sprite> one = Picture(20), five = Picture(30), ten = Picture(40), twin = Picture(30);
    MWCBrisko1GameTicket::ticketTypes = {{one, one, 1}, {five, five, 5}, {twin, twin, 6}, {ten, ten, 10}};
    EXPECT_EQ(MWCBrisko1GameTicket::GetValue(*Picture(19)), 1);
    // A height of 33 is 3 away from both five and twin, both 30 high, and 7 away from ten. The tie
    // goes to the earlier entry, so the order of the list matters.
    EXPECT_EQ(MWCBrisko1GameTicket::GetValue(*Picture(33)), 5) << "the first of equally near kinds";
    EXPECT_EQ(MWCBrisko1GameTicket::GetValue(*Picture(64)), 10);
    int value = 0;
    // TryGetValue looks for the very same picture and not for a similar height. The twin gives 6
    // although five has the same size and comes first, and a new picture of height 30 is not
    // found.
    EXPECT_TRUE(MWCBrisko1GameTicket::TryGetValue(twin.Get(), value));
    EXPECT_EQ(value, 6);
    EXPECT_FALSE(MWCBrisko1GameTicket::TryGetValue(Picture(30).Get(), value));
    EXPECT_EQ(MWCBrisko1GameTicket::GetTicketValue(nullptr), 0);
    // The list is static and outlives the test, so it is emptied to keep these kinds and their
    // pictures from reaching the tests that run later.
    MWCBrisko1GameTicket::ticketTypes.clear();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
