// The contest on the stage: three dolls on the three stages in the stage room start it two seconds later; the
// boards roll to three different scores, the highest wins and rises; afterwards the contestants rest, and a resting
// doll on a stage holds every contest off. A save or a play button tidies a show up.
#include <gtest/gtest.h>

#include <string>

#include "core/interface/mw_user_interface.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "locations/beautycontest/stage/stage_show.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Show = MWCBeautyContestStageContestManager;

// One stage of the three: its picture with the doll's place, its resting and raised places, its light.
std::string StageYaml(const std::string& side, float x, int id) {
    // std::to_string writes six decimals, so -4 becomes "-4.000000", which YAML still reads as a
    // number. The identifiers are made by adding one digit to the base as text: 7730 gives 77300
    // to 77304 and 7731 gives 77310 to 77314. Bases one apart therefore do not collide.
    const std::string at = std::to_string(x);
    const std::string n = std::to_string(id);
    // The bottom mark lies where the stage itself starts, at y -2, and the top mark 2 units
    // higher, at y 0. The place is a child of the stage, so a doll standing there rises with it.
    // The doll starts beside the stage objects and not on its place.
    return "    - {name: " + side + ", at: [" + at + ", -2], SpriteRenderer: {sprite: \"emoji:🟧\"}, children: [" +
           "{name: Place, use: toys/socket, at: [0, 0.5], with: {id: " + n + "0, tag: Default\\CharStandArea}}]}\n" +
           "    - {name: " + side + " bottom, at: [" + at + ", -2], MWIdentifier: {ID: " + n + "1}}\n" +
           "    - {name: " + side + " top, at: [" + at + ", 0], MWIdentifier: {ID: " + n + "2}}\n" +
           "    - {name: " + side + " light, active: false, MWIdentifier: {ID: " + n + "3}}\n" +
           "    - {name: " + side + " doll, use: toys/draggable, at: [" + at + ", -3.3], with: {id: " + n +
           "4, picture: \"emoji:🧍\", tags: [{socketTag: {name: Default\\CharStandArea}}]}}\n";
}

// These paths must match the names that StageYaml gives: " light", " bottom", " top" and the child
// "Place". A name changed in one function has to be changed in the other.
std::string StageRef(const std::string& side) {
    return "{stageGameObject: \"/Stage room/" + side + "\", lightUnderWinner: \"/Stage room/" + side +
           " light\", bottomPosition: {_target: \"/Stage room/" + side +
           " bottom\"}, topPosition: {_target: \"/Stage room/" + side +
           " top\"}, characterHolderSocket: \"/Stage room/" + side + "/Place#MWSocket\"}";
}

// The text and its background are siblings under Boards, "Left" and "Left back", and not parent
// and child.
std::string BoardRef(const std::string& side) {
    return "{scoreText: {_target: \"/Stage room/Boards/" + side +
           "#WorldText\"}, boardBackground: {_target: \"/Stage room/Boards/" + side + " back#SpriteRenderer\"}}";
}

std::string StageRoom() {
    std::string y = R"(
- name: Stage room
  MWRoom: {RoomTag: {RoomName: Stage}}
  AudioSource: {volume: 0.6}
  children:
    - name: Show
      MWCBeautyContestStageContestManager:
        scoreCalculateTime: 0.3
        stageAndScoreBoardMovingDuration: 0.2
        characterCooldownTime: 3
        inputDisabler: {_target: "/Stage room/Blocker"}
        scoreCanvas: {_target: "/Stage room/Boards"}
        goToHallwayButton: {_target: "/Stage room/Arrow"}
        scoreCanvasOriginalPos: [0, 1, 0]
        defaultScreenSprite: "emoji:⬛"
        winnerScreenSprite: "emoji:🟨"
        goldStageSprite: "emoji:🟧"
        silverStageSprite: "emoji:⬜"
        playButton1: {_target: "/Stage room/Play#MWClickableObject"}
)";
    // These six lines have eight spaces and so continue the manager's own fields, which the
    // literal above leaves open. They have to be added before any line with less indentation, as
    // that would close the component.
    y += "        stageLeft: " + StageRef("Left") + "\n";
    y += "        stageMiddle: " + StageRef("Middle") + "\n";
    y += "        stageRight: " + StageRef("Right") + "\n";
    y += "        scoreBoardLeft: " + BoardRef("Left") + "\n";
    y += "        scoreBoardMiddle: " + BoardRef("Middle") + "\n";
    y += "        scoreBoardRight: " + BoardRef("Right") + "\n";
    // StageYaml's lines have four spaces, like "- name: Show", so from here on the text adds
    // children of the stage room again.
    y += StageYaml("Left", -4, 7730) + StageYaml("Middle", 0, 7731) + StageYaml("Right", 4, 7732);
    y += R"(
    - {name: Blocker, MWIdentifier: {ID: 77340}}
    - {name: Arrow, MWIdentifier: {ID: 77341}}
    - {name: Play, use: toys/tappable, at: [-6, 3], with: {picture: "emoji:▶️"}, MWIdentifier: {ID: 77342}}
    - name: Boards
      active: false
      at: [0, 1]
      MWIdentifier: {ID: 77343}
      SpriteRenderer: {sprite: "emoji:🟫"}
      children:
        - {name: Left, at: [-4, 0], WorldText: {text: "???"}}
        - {name: Middle, at: [0, 0], WorldText: {text: "???"}}
        - {name: Right, at: [4, 0], WorldText: {text: "???"}}
        - {name: Left back, at: [-4, 0], SpriteRenderer: {sprite: "emoji:⬛"}}
        - {name: Middle back, at: [0, 0], SpriteRenderer: {sprite: "emoji:⬛"}}
        - {name: Right back, at: [4, 0], SpriteRenderer: {sprite: "emoji:⬛"}}
)";
    return y;
}

class StageShowTest : public LocationTest {
protected:
    // The clip is set from the test because the room's AudioSource gives only a volume. Its 0.6 is
    // the level that a show fades from and that must come back afterwards.
    void SetUp() override {
        Room(StageRoom());
        show = &Component<Show>("Show");
        music = &Component<Engine::AudioSource>("Stage room");
        music->SetClip(Clip("music"));
    }
    MWSocket& Place(const char* side) { return Component<MWSocket>(std::string("Stage room/") + side + "/Place"); }
    MWDraggableObject& Doll(const char* side) { return Thing(std::string(side) + " doll"); }
    // The stage's state is read from its picture: the orange square is goldStageSprite, ready for
    // a show, and the white one silverStageSprite, with a resting doll on it.
    std::string Sprite(const char* side) {
        return Component<Engine::SpriteRenderer>(std::string("Stage room/") + side).GetSprite()->Name();
    }
    // The third doll received is the one that completes the set, so in the stage room the two
    // seconds count from about the end of this loop. The function has to return void, as
    // ASSERT_TRUE leaves it without a value.
    void FillStages() {
        for (const char* side : {"Left", "Middle", "Right"})
            ASSERT_TRUE(Place(side).Receive(Doll(side)));
        // This half second is already part of the wait for the show, and the tests' own times come
        // on top of it.
        RunFor(0.5f); // each doll steps up onto its stage
    }
    std::string Score(const char* side) {
        return Component<Engine::WorldText>(std::string("Stage room/Boards/") + side).text;
    }
    Show* show = nullptr;
    Engine::AudioSource* music = nullptr;
};

TEST_F(StageShowTest, ThreeDollsInTheStageRoomStartTheShowTwoSecondsLaterAndTakingOneOffStopsIt) {
    EnterRoom("Stage");
    FillStages();
    // Together with the half second in FillStages this is 2 s after the last doll was placed, and
    // the show has not begun yet.
    RunFor(1.5f);
    EXPECT_FALSE(show->isContestOngoing);
    Place("Middle").DiscardAll(); // off within the two seconds: no show, and its stage shows gold
    // 3 s have now passed since the stages were filled, so a start that was still pending would
    // have shown itself.
    RunFor(1);
    EXPECT_EQ(Sprite("Middle"), "emoji:🟧");
    EXPECT_FALSE(show->isContestOngoing);
    EXPECT_EQ(show->nrOfSocketsOccupied, 2);
    // Putting the doll back begins a new wait from zero. It is pending after 0.5 s, and the
    // further 2.1 s carry it past the two seconds.
    ASSERT_TRUE(Place("Middle").Receive(Doll("Middle")));
    RunFor(0.5f);
    EXPECT_EQ(show->nrOfSocketsOccupied, 3);
    EXPECT_TRUE(show->StartPending());
    RunFor(2.1f);
    EXPECT_TRUE(show->isContestOngoing);
    // During a show the blocker is on and the arrow to the hallway is off; the end of a show turns
    // both round again.
    EXPECT_TRUE(Find("Stage room/Blocker").ActiveSelf());
    EXPECT_FALSE(Find("Stage room/Arrow").ActiveSelf());
}

TEST_F(StageShowTest, OutsideTheStageRoomNothingStartsUntilTheRoomIsEnteredAndLeavingAgainDoesNotStopIt) {
    EnterRoom("Hallway");
    FillStages();
    // Three full stages for 3.5 s would be more than enough for a start if the stage room were the
    // current one.
    RunFor(3);
    EXPECT_FALSE(show->isContestOngoing);
    EnterRoom("Stage");
    // The wait runs from entering: 1 s in the room and 1.1 s outside it make 2.1 s, just past the
    // two seconds.
    RunFor(1);
    EnterRoom("Hallway"); // a pending start is not called off by a room change
    RunFor(1.1f);
    EXPECT_TRUE(show->isContestOngoing);
}

// The scores the boards stop on: the middle board draws the left one's number first and goes on, the right one
// draws both before its own; the right doll wins with 700.
void ScriptScores() {
    // The six numbers are the left board's one draw, the middle's two and the right's three. The
    // tests that use them set scoreCalculateTime to 0 first, and script the draws before the
    // boards roll. A change in how often a board draws shifts every later score.
    Engine::ScriptDraws({500, 500, 300, 500, 300, 700});
}

TEST_F(StageShowTest, TheBoardsStopOnThreeDifferentScoresAndTheHighestRisesWithItsPrizesThenAllRest) {
    show->scoreCalculateTime = 0;
    EnterRoom("Stage");
    FillStages();
    ScriptScores();
    RunFor(2.1f + 1.5f + 0.6f); // the start, the sweep, the boards rising and rolling
    // Nothing left over means that the repeated 500 and 300 were really drawn and refused, and
    // that the boards did not get their scores in some other way.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(show->scoreBoardLeft.Score, 500);
    EXPECT_EQ(show->scoreBoardMiddle.Score, 300);
    EXPECT_EQ(show->scoreBoardRight.Score, 700);
    EXPECT_EQ(Score("Right"), "700");
    // The winner is marked a little after the scores stand: its light goes on and its board's
    // background changes, while the losers' lights stay off.
    RunFor(0.3f);
    EXPECT_TRUE(Find("Stage room/Right light").ActiveSelf());
    EXPECT_FALSE(Find("Stage room/Left light").ActiveSelf());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Stage room/Boards/Right back").GetSprite()->Name(), "emoji:🟨");
    // The winner's stage goes from its bottom mark at y -2 to its top mark at y 0, and the left
    // stage has to stay down.
    RunFor(1.3f);
    EXPECT_NEAR(Find("Stage room/Right").GetTransform().Position().y, 0, 1e-3); // risen
    EXPECT_NEAR(Find("Stage room/Left").GetTransform().Position().y, -2, 1e-3);
    RunFor(4 + 0.3f + 1.2f);
    EXPECT_FALSE(show->isContestOngoing);
    EXPECT_NEAR(Find("Stage room/Right").GetTransform().Position().y, -2, 1e-3);
    EXPECT_EQ(Score("Right"), "???");
    EXPECT_FALSE(Find("Stage room/Boards").ActiveSelf());
    EXPECT_FALSE(Find("Stage room/Right light").ActiveSelf());
    EXPECT_FALSE(Find("Stage room/Blocker").ActiveSelf());
    EXPECT_TRUE(Find("Stage room/Arrow").ActiveSelf());
    for (const char* side : {"Left", "Middle", "Right"})
        EXPECT_EQ(Sprite(side), "emoji:⬜") << side; // silver: resting
    // Three entries: the winner rests as well as the two losers.
    EXPECT_EQ(show->characterCooldowns.size(), 3u);
}

TEST_F(StageShowTest, ARestingDollBlocksEveryShowUntilItsRestEndsAndAStageIsFilledAgain) {
    show->scoreCalculateTime = 0;
    EnterRoom("Stage");
    FillStages();
    ScriptScores();
    // These times add up to 11.1 s, enough for the start, the whole show and the clearing up after
    // it, but short enough for the rests to be still running.
    RunFor(2.1f + 1.8f + 0.5f + 1.2f + 4.3f + 1.2f);
    ASSERT_FALSE(show->isContestOngoing);
    ASSERT_EQ(show->characterCooldowns.size(), 3u);
    // The left doll, still resting, moves to the middle stage after the middle one leaves: silver there, no show.
    Place("Middle").DiscardAll();
    // Both places are emptied before either is filled, as the two dolls change places.
    Place("Left").DiscardAll();
    RunFor(1);
    // An empty stage turns gold even while the doll that left it is still resting.
    EXPECT_EQ(Sprite("Left"), "emoji:🟧");
    ASSERT_TRUE(Place("Middle").Receive(Doll("Left")));
    ASSERT_TRUE(Place("Left").Receive(Doll("Middle")));
    RunFor(0.5f);
    // Silver goes with the doll and not with the stage: Middle was emptied, and turns silver
    // because a resting doll is put on it.
    EXPECT_EQ(Sprite("Middle"), "emoji:⬜");
    RunFor(2.5f);
    EXPECT_FALSE(show->isContestOngoing);
    RunFor(1); // the rests are over: gold again, but no show until a stage is filled again
    EXPECT_TRUE(show->characterCooldowns.empty());
    for (const char* side : {"Left", "Middle", "Right"})
        EXPECT_EQ(Sprite(side), "emoji:🟧") << side;
    // 2.5 s is longer than the two second wait, so the end of the rests does not itself start a
    // show, even with three rested dolls standing there.
    RunFor(2.5f);
    EXPECT_FALSE(show->isContestOngoing);
    // Emptying and filling one stage is enough to set the start off again; the other two dolls
    // stay where they are.
    Place("Right").DiscardAll();
    RunFor(1);
    ASSERT_TRUE(Place("Right").Receive(Doll("Right")));
    RunFor(2.6f);
    EXPECT_TRUE(show->isContestOngoing);
}

TEST_F(StageShowTest, ASaveDuringAShowTidiesTheStageAndGivesTheMusicItsVolumeBack) {
    EnterRoom("Stage");
    FillStages();
    // One second into the show the music is already below 0.3, half of its 0.6, so the save lands
    // in the middle of the fade.
    RunFor(2.1f + 1);
    ASSERT_TRUE(show->isContestOngoing);
    ASSERT_LT(music->Volume(), 0.3f); // fading out
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(music->Volume(), 0.6f, 1e-4);
    // The volume is read again after 3 s because a fade left running would pull it down once more
    // after it had been given back.
    RunFor(3);
    EXPECT_NEAR(music->Volume(), 0.6f, 1e-4); // no fade goes on after the save
    EXPECT_EQ(Score("Left"), "???");
    EXPECT_FALSE(Find("Stage room/Boards").ActiveSelf());
    EXPECT_FALSE(Find("Stage room/Blocker").ActiveSelf());
    EXPECT_TRUE(show->isContestOngoing); // still counted as running until a play button
    // The tap lands on Play at (-6, 3). The button ends the show that the save had only tidied up,
    // and sends the three dolls to rest.
    Tap({-6, 3});
    EXPECT_FALSE(show->isContestOngoing);
    EXPECT_EQ(show->characterCooldowns.size(), 3u);
    RunFor(1); // the dolls step off and on their stages again
    // Each doll leaves its socket and comes back, so the count goes down and up again; it has to
    // end at three, neither short nor counted twice.
    EXPECT_EQ(show->nrOfSocketsOccupied, 3);
}

TEST_F(StageShowTest, ASaveEndsTheRestsAndTurnsTheStagesGoldAgain) {
    show->scoreCalculateTime = 0;
    EnterRoom("Stage");
    FillStages();
    ScriptScores();
    RunFor(2.1f + 1.8f + 0.5f + 1.2f + 4.3f + 1.2f);
    ASSERT_EQ(Sprite("Left"), "emoji:⬜");
    // No time runs between the save and the checks, so the rests must end and the stages turn gold
    // within the call itself.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(show->characterCooldowns.empty());
    for (const char* side : {"Left", "Middle", "Right"})
        EXPECT_EQ(Sprite(side), "emoji:🟧") << side;
    // The dolls did not leave their stages, so no stage is filled here; it is entering the room
    // that sets the two seconds off.
    EnterRoom("Stage"); // nobody rests: the next show can start
    RunFor(2.1f);
    EXPECT_TRUE(show->isContestOngoing);
}

TEST_F(StageShowTest, ComingBackFromAPauseThatCutAShowOffEndsItAndGivesTheInterfaceBack) {
    // A piece of the interface is made before the show starts, so that there is something for the
    // show to hide and give back.
    Make("Album button").Add<Core::MWUserInterface>();
    EnterRoom("Stage");
    FillStages();
    RunFor(2.1f + 3);
    ASSERT_TRUE(show->isContestOngoing);
    ASSERT_FALSE(Find("Album button").ActiveSelf()); // put away for the show
    world.SetPaused(true);                           // the game goes to the background, and saves
    // As in the save test, the save tidies the stage but leaves the contest counted as running.
    // Coming back from the pause is what ends it here, with no play button tapped.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    world.SetPaused(false);
    // No frame runs after the pause is lifted, so the end of the show has to happen inside
    // SetPaused(false).
    EXPECT_FALSE(show->isContestOngoing);
    EXPECT_TRUE(Find("Album button").ActiveSelf());
    EXPECT_EQ(show->characterCooldowns.size(), 3u);
    world.SetPaused(true); // a pause with no show cut off changes nothing
    world.SetPaused(false);
    EXPECT_EQ(show->characterCooldowns.size(), 3u);
}

TEST_F(StageShowTest, APlayButtonDuringTheRestsStartsThemAgainSoThatTheyStillEnd) {
    show->scoreCalculateTime = 0;
    EnterRoom("Stage");
    FillStages();
    ScriptScores();
    RunFor(2.1f + 1.8f + 0.5f + 1.2f + 4.3f + 1.2f);
    ASSERT_EQ(show->characterCooldowns.size(), 3u);
    // One second of the 3 s rest has gone by when the button is tapped.
    RunFor(1);
    Tap({-6, 3});
    for (const auto& entry : show->characterCooldowns)
        EXPECT_TRUE(entry->isCoolingDown);
    // 3.2 s is just over characterCooldownTime counted from the tap. Entries that were left behind
    // without a running countdown would still be in the list, and would hold off every later show.
    RunFor(3.2f);
    EXPECT_TRUE(show->characterCooldowns.empty());
    EXPECT_EQ(Sprite("Left"), "emoji:🟧");
}

TEST_F(StageShowTest, ALoserWhoseFaceListLeavesNoAllowedEmotionKeepsItsFace) {
    // Two emotions each: the winner smiles (1); the first loser can only get 0, which leaves the second none.
    for (const char* side : {"Left", "Middle", "Right"}) {
        // The face is made as a child of the doll, where GetInChildren finds it. Two entries in
        // datas leave only the emotions 0 and 1.
        auto& face = Make("Face", &Doll(side).Owner()).Add<Extensions::MWEEmotions>();
        face.datas.resize(2);
    }
    show->scoreCalculateTime = 0;
    EnterRoom("Stage");
    FillStages();
    const int before = Doll("Middle").Owner().GetInChildren<Extensions::MWEEmotions>()->LastEmotion();
    // After the six scores the script holds one number more, the 0 for the first loser. With 1
    // taken by the winner and 0 by the left doll, nothing remains for the middle one.
    Engine::ScriptDraws({500, 500, 300, 500, 300, 700, 0});
    RunFor(2.1f + 1.8f + 0.6f);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Doll("Right").Owner().GetInChildren<Extensions::MWEEmotions>()->LastEmotion(), 1);
    EXPECT_EQ(Doll("Left").Owner().GetInChildren<Extensions::MWEEmotions>()->LastEmotion(), 0);
    // The middle doll's face is compared with what it was before the show, so the test does not
    // depend on which emotion a face starts with.
    EXPECT_EQ(Doll("Middle").Owner().GetInChildren<Extensions::MWEEmotions>()->LastEmotion(), before);
}

// The prizes: one crown, one ribbon and one medal in their pools, and a girl and a boy on the stages.
class StagePrizesTest : public LocationTest {
protected:
    // The pool manager is made and woken by hand here, before SetUp loads the spawners that have
    // pools. The fixture destroys it again in its destructor.
    StagePrizesTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        WakePoses();
    }
    ~StagePrizesTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        // Instance is static and outlives the fixture, so it is cleared to keep the next test from
        // finding this test's manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    void SetUp() override {
        // Each pool holds a single piece, so a second win already finds it empty. The crown goes
        // to the hat socket, while ribbon and medal both fit the accessory socket, so which of
        // them arrives shows which spawner was used.
        Room(StageRoom() + R"(
- {name: Ann, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 77390}}
- {name: Bob, use: characters/boy, at: [0, -3.4], MWIdentifier: {ID: 77391}}
- name: Crowns
  at: [-6, -3]
  MWIdentifier: {ID: 77392}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children: [{name: Pool, children: [{name: Crown, use: toys/draggable, with: {id: 77393, picture: "emoji:👑", scale: 0.7, size: [0.8, 0.8], tags: [{socketTag: {name: Default\CharHat}}]}}]}]
- name: Ribbons
  at: [-6, -3]
  MWIdentifier: {ID: 77394}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children: [{name: Pool, children: [{name: Ribbon, use: toys/draggable, with: {id: 77395, picture: "emoji:🎀", scale: 0.7, size: [0.8, 0.8], tags: [{socketTag: {name: Default\CharAccessory}}]}}]}]
- name: Medals
  at: [-6, -3]
  MWIdentifier: {ID: 77396}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children: [{name: Pool, children: [{name: Medal, use: toys/draggable, with: {id: 77397, picture: "emoji:🏅", scale: 0.7, size: [0.8, 0.8], tags: [{socketTag: {name: Default\CharAccessory}}]}}]}]
)");
        show = &Component<Show>("Show");
        // StageRoom leaves these three fields out, so they are set here once the room has been
        // loaded.
        show->crownClickSpawner = &Component<Core::MWClickSpawner>("Crowns");
        show->ribbonClickSpawnerFemale = &Component<Core::MWClickSpawner>("Ribbons");
        show->ribbonClickSpawnerMale = &Component<Core::MWClickSpawner>("Medals");
        ASSERT_TRUE(Component<MWSocket>("Stage room/Left/Place").Receive(Thing("Ann")));
        ASSERT_TRUE(Component<MWSocket>("Stage room/Middle/Place").Receive(Thing("Bob")));
        RunFor(0.5f);
    }
    Extensions::MWECharacterController& Doll(const char* name) {
        return Component<Extensions::MWECharacterController>(name);
    }
    void Win(Show::Stage& stage) {
        // The prizes are given directly, without a contest, so a test can choose the winner. The
        // 30 frames give the pieces time to reach their sockets.
        show->EnableWinDecorations(stage, show->stageMiddle, show->stageRight, show->scoreBoardLeft);
        Frames(30);
    }
    Core::MWPoolManager* pools = nullptr;
    Show* show = nullptr;
};

TEST_F(StagePrizesTest, AGirlWinsTheRibbonABoyTheMedalAndARunOutCrownComesBackFromTheOldestWinner) {
    Win(show->stageLeft);
    EXPECT_EQ(Doll("Ann").socketData.hat->FirstChild().Get(), &Thing("Crown"));
    EXPECT_EQ(Doll("Ann").socketData.accesory->FirstChild().Get(), &Thing("Ribbon"));
    Win(show->stageMiddle); // the one crown is taken back from Ann and given to Bob
    EXPECT_EQ(Doll("Bob").socketData.hat->FirstChild().Get(), &Thing("Crown"));
    // The crown is moved and not copied: the older winner's hat socket must be empty once the new
    // winner wears it.
    EXPECT_EQ(Doll("Ann").socketData.hat->Count(), 0);
    EXPECT_EQ(Doll("Bob").socketData.accesory->FirstChild().Get(), &Thing("Medal"));
    // The pool is empty again and Bob himself is the one wearing the crown, so the winner and the
    // doll it is taken from are the same.
    Win(show->stageMiddle); // Bob wins again: his crown falls, comes back and is his again
    EXPECT_EQ(Doll("Bob").socketData.hat->FirstChild().Get(), &Thing("Crown"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
