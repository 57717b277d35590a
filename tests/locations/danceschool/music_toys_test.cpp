// The dance school's sound toys: the boombox changes its tune at every play and replays its only one; the CD
// player and the piano follow their sockets (the piano only for a dancer); the ballerina comes back dancing after a
// load; the reception's speakers keep their switch but start silent.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/math/scripted_draws.hpp"
#include "locations/danceschool/ballet/ballerina.hpp"
#include "locations/danceschool/ballet/piano.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"
#include "locations/danceschool/hiphop/boombox.hpp"
#include "locations/danceschool/hiphop/cd_player.hpp"
#include "locations/danceschool/reception/speakers.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The text names no clips; Start hands them over. Lights begins inactive, so seeing it shown means
// that a play switched it on. The root has no place of its own, which puts the buttons at world x
// -2 and 2, where the tests tap.
constexpr const char* Boombox = R"(
- name: Boombox
  MWCDanceSchoolStaticBoombox: {playClick: "./Play#MWClickableObject", stopClick: "./Stop#MWClickableObject"}
  children:
    - name: Lights
      active: false
      MWEObjectAnimation: {objects: [./One, ./Two], loop: true}
      children: [{name: One}, {name: Two, active: false}]
    - {name: Play, at: [-2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Stop, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class BoomboxTest : public DanceSchoolTest {
protected:
    // The clips go in before the two frames run, so the box already has its tunes during them. The
    // list is taken by value, which lets the caller use its own copy again.
    void Start(std::vector<Ref<Engine::AudioClip>> clips) {
        LoadRoom(Boombox);
        Component<MWCDanceSchoolStaticBoombox>("Boombox").sounds = std::move(clips);
        Frames(2);
    }
    // Gives null as long as the box has no audio controller, so a test that asks too early fails
    // its comparison instead of crashing.
    Ref<Engine::AudioClip> Tune() {
        auto& box = Component<MWCDanceSchoolStaticBoombox>("Boombox");
        return box.audContr ? box.audContr->Source()->Clip() : nullptr;
    }
    bool Sounding() {
        auto& box = Component<MWCDanceSchoolStaticBoombox>("Boombox");
        return box.audContr && box.audContr->IsPlaying();
    }
    // The tests compare references and not names, so {a, a} really is one tune listed twice.
    Ref<Engine::AudioClip> a = Clip("a"), b = Clip("b"), c = Clip("c");
};

TEST_F(BoomboxTest, EveryPlayChangesTheTuneAndStopEndsIt) {
    Start({a, b, c});
    Engine::ScriptDraws({0, 2, 2, 1}); // a is the one loaded: drawn again; then c; then c again, and b
    Tap({-2, 0});
    EXPECT_EQ(Tune(), c);
    EXPECT_TRUE(Sounding());
    EXPECT_TRUE(Shown("Lights"));
    // Play is tapped again with no stop in between: a running box changes its tune as well.
    Tap({-2, 0});
    EXPECT_EQ(Tune(), b);
    // All four scripted numbers are used up, which shows that both repeats were drawn and thrown
    // away: 0 then 2 for the first play, 2 then 1 for the second.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    Tap({2, 0});
    EXPECT_FALSE(Sounding());
    EXPECT_FALSE(Shown("Lights"));
}

// With no other tune to find the play starts the same one again, whether there is one clip or the same one twice.
TEST_F(BoomboxTest, WithOneTuneEveryPlayStartsItAgain) {
    // The pair {a, a} matters because its length is 2 although there is nothing to change to: a
    // box that drew until the clip differed would never come out of its loop.
    for (auto clips : {std::vector<Ref<Engine::AudioClip>>{a}, std::vector<Ref<Engine::AudioClip>>{a, a}}) {
        SCOPED_TRACE(clips.size());
        Start(clips);
        Tap({-2, 0});
        Tap({-2, 0});
        EXPECT_EQ(Tune(), a);
        EXPECT_TRUE(Sounding());
        EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
        Tap({2, 0});
        // The next pass loads another object called Boombox, and the lookups go by name, so the
        // old one has to be gone at once.
        Engine::DestroyImmediate(Named("Boombox"));
    }
}

TEST_F(BoomboxTest, ABoomboxTheSceneLeavesOnPlaysTwoSecondsAfterALoad) {
    Start({a, b});
    // Set by hand to stand for a scene saved with the box on; no tap has started a tune.
    Component<MWCDanceSchoolStaticBoombox>("Boombox").isOn = true;
    Loaded();
    // 1.8 s and then 2.2 s bracket the two-second wait with 0.2 s on either side.
    RunFor(1.8f);
    EXPECT_FALSE(Sounding());
    RunFor(0.4f);
    EXPECT_TRUE(Sounding());
    // No draws are scripted, and none are needed: a is the tune loaded at the start, so b is the
    // one change open to the box.
    EXPECT_EQ(Tune(), b);
    EXPECT_TRUE(Shown("Lights"));
}

// Disc carries two tags, the player's and the piano's. The piano's socket therefore accepts it,
// and the silence that follows has to come from the piano's own check of what it holds.
constexpr const char* Players = R"(
- name: CD player
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWIdentifier: {ID: 78970}
  MWSocket: {socketTag: {name: DanceSchool\Disc}}
  MWCDanceSchoolCdPlayer: {speakersAnim: ["./Speaker#MWEObjectAnimation"], gosToActivate: [./Lit]}
  children:
    - {name: Lit, active: false}
    - {name: Speaker, MWEObjectAnimation: {objects: [./Small, ./Big], loop: true}, children: [{name: Small}, {name: Big, active: false}]}
- name: Piano
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWIdentifier: {ID: 78971}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCDanceSchoolPianoWithSpeakers: {speakersAnim: ["./Keys#MWEObjectAnimation"]}
  children:
    - {name: Keys, MWEObjectAnimation: {objects: [./Up, ./Down], loop: true}, children: [{name: Up}, {name: Down, active: false}]}
- {name: Disc, use: toys/draggable, at: [-5, -3], with: {id: 78972, picture: "emoji:💿", tags: [{socketTag: {name: DanceSchool\Disc}}, {socketTag: {name: Default\CharSitArea}}]}}
- {name: Anna, use: characters/girl, at: [0, -3.4], MWIdentifier: {ID: 78973}}
)";

class PlayersTest : public DanceSchoolTest {
protected:
    void Start() {
        WakePoses();
        LoadRoom(Players);
        // The clip is not in the room's text, so it is set here, before the two frames run.
        Component<MWCDanceSchoolPianoWithSpeakers>("Piano").sound = tune;
        Frames(2);
    }
    bool Running(const char* path) { return Component<Extensions::MWEObjectAnimation>(path).isPlaying; }
    bool Tune() {
        auto& piano = Component<MWCDanceSchoolPianoWithSpeakers>("Piano");
        return piano.audContr && piano.audContr->IsPlaying();
    }
    Ref<Engine::AudioClip> tune = Clip("tune");
};

TEST_F(PlayersTest, TheCdPlayerPlaysWhileItHoldsADisc) {
    Start();
    auto& player = Component<MWSocket>("CD player");
    ASSERT_TRUE(player.Receive(Thing("Disc")));
    RunFor(0.5f);
    EXPECT_TRUE(Shown("Lit"));
    EXPECT_TRUE(Running("CD player/Speaker"));
    // Nothing is run after the removal: lights and animation must stop within the call itself.
    player.Remove(Thing("Disc"));
    EXPECT_FALSE(Shown("Lit"));
    EXPECT_FALSE(Running("CD player/Speaker"));
    // Small is the first picture of the animation and Big the second, so Small showing means it
    // went back to its start and did not freeze half way.
    EXPECT_TRUE(Shown("Small")) << "the speaker is rewound";
}

TEST_F(PlayersTest, ThePianoPlaysForADancerOnly) {
    Start();
    auto& piano = Component<MWSocket>("Piano");
    // An assertion, because silence would prove nothing if the socket had refused the disc.
    ASSERT_TRUE(piano.Receive(Thing("Disc")));
    RunFor(0.5f);
    EXPECT_FALSE(Tune()) << "a disc is no pianist";
    EXPECT_FALSE(Running("Keys"));
    // The disc leaves first, so Anna is the one thing on the piano when it starts to play.
    piano.Remove(Thing("Disc"));
    ASSERT_TRUE(piano.Receive(Thing("Anna")));
    RunFor(0.5f);
    EXPECT_TRUE(Tune());
    EXPECT_TRUE(Running("Keys"));
    piano.Remove(Thing("Anna"));
    EXPECT_FALSE(Tune());
    EXPECT_FALSE(Running("Keys"));
}

constexpr const char* Figures = R"(
- name: Ballerina
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./One, ./Two], loop: true}
  MWCDanceSchoolBallerinaFigure: {}
  children: [{name: One}, {name: Two, active: false}]
- name: Speakers
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDanceSchoolReceptionSpeakers: {bigSpeakers: [./Big], smolSpukers: [./Small]}
  children: [{name: Big}, {name: Small}]
)";

TEST_F(DanceSchoolTest, TheBallerinaDancesAgainAfterALoadAndTheNextTapStopsHer) {
    Room(Figures);
    auto& figure = Component<MWCDanceSchoolBallerinaFigure>("Ballerina");
    auto& dance = Component<Extensions::MWEObjectAnimation>("Ballerina");
    Tap({-3, 0});
    EXPECT_TRUE(figure.isOn);
    EXPECT_TRUE(dance.isPlaying);
    // Stops the pictures but leaves figure.isOn true. That mismatch is what the load has to mend.
    dance.StopAnimation(true); // as a fresh load finds her
    Loaded();
    Frames(2);
    EXPECT_TRUE(dance.isPlaying);
    EXPECT_TRUE(figure.isOn);
    // A load that flipped isOn as a tap does would have turned her off, and this tap would then
    // start her instead of stopping her.
    Tap({-3, 0});
    EXPECT_FALSE(dance.isPlaying);
    EXPECT_FALSE(figure.isOn);
}

TEST_F(DanceSchoolTest, TheReceptionSpeakersPulseWhileOnAndStayWhereThePulseLeftThem) {
    Room(Figures);
    auto& speakers = Component<MWCDanceSchoolReceptionSpeakers>("Speakers");
    Tap({3, 0});
    EXPECT_TRUE(speakers.isOn);
    // Long enough for the pulse to have left the starting scale of 1: the big speaker has grown
    // and the small one has shrunk.
    RunFor(0.3f);
    // Exactly one tween: a second one on the same speaker would fight the first over its scale.
    EXPECT_EQ(Engine::Tween::Count(Named("Big")), 1);
    EXPECT_GT(Named("Big").GetTransform().LocalScale().x, 1);
    EXPECT_LT(Named("Small").GetTransform().LocalScale().x, 1);
    Tap({3, 0});
    EXPECT_FALSE(speakers.isOn);
    // The tweens are counted and the scale is left alone, because switching off ends the pulse
    // without bringing the speakers back to 1.
    EXPECT_EQ(Engine::Tween::Count(Named("Big")), 0);
    EXPECT_EQ(Engine::Tween::Count(Named("Small")), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
