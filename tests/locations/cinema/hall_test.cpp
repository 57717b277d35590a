// The hall's screen: the film chosen at the ticket machine plays, pauses and goes on where it stopped, ends with
// confetti, and is dropped cleanly when another film is chosen during its intro or when it cannot be played.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/cinema/hall/curtains.hpp"
#include "locations/cinema/hall/film_player.hpp"
#include "locations/cinema/hall/ticket_machine.hpp"
#include "locations/pooled_location_fixture.hpp"
#include "testing/made_folders.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The scene hangs everything the tests touch on fixed points: the play button at the origin, Next
// at (-5, 2) and Pause at (0, -2), so moving an object here means moving the taps too. Taps drive
// the ticket machine, the play button and the film player, and the tests read back their state
// after letting time run. The machine lists two films and the player holds two entries, so one tap
// on Next reaches the last film and a second one wraps round.
const char* const Hall = R"(
- name: Hall
  children:
    - name: Machine
      MWCCinemaTicketMachine: {Videos: [{Name: One}, {Name: Two}], rightButton: "../Next#MWClickableObject"}
    - {name: Next, at: [-5, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Player
      MWCCinemaYouTubeController: {_videoData: [{Url: one}, {Url: two}], thumbnail: "./Still#SpriteRenderer", normalScreenRender: "./Picture#SpriteRenderer", pauseButton: "./Pause#MWCCinemaTvButton", cf1: "../Cannon#MWCCinemaConfettiMachine"}
      children:
        - {name: Still, SpriteRenderer: {}}
        - {name: Picture, SpriteRenderer: {}}
        - {name: Film, VideoPlayer: {playOnAwake: false}}
        - {name: Intro, active: false}
        - name: Play
          MWCCinemaPlayVideo: {playButton: "./Button#MWClickableObject", anim: ../Intro}
          children:
            - {name: Button, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Pause, at: [0, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCCinemaTvButton: {type: pause}}
    - name: Cannon
      at: [5, -2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaConfettiMachine: {particles: "./Confetti#MWEInstantiateParticleSystem"}
      children:
        - {name: Confetti, MWEInstantiateParticleSystem: {sprite: "emoji:🎉"}}
)";

std::string TestFilm() {
    return (Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4").string();
}

class FilmTest : public PooledLocationTest {
protected:
    // The fixture is made before SetUp runs, so the audio output is already switched off when the
    // room and its film player are built.
    FilmTest() { Engine::AudioSystem::UseOutput(Engine::AudioOutput::None); }
    void SetUp() override {
        Room(Hall);
        // The scene text gives each film only a Url, so its clip is put in here once the room
        // stands. The loop takes each entry by reference; a copy would leave the player without
        // clips.
        for (auto& film : Player()._videoData)
            film.VideoLoader = Ref<Engine::VideoClip>(Engine::VideoClip::Create("test_pattern", TestFilm()));
    }
    MWCCinemaYouTubeController& Player() { return Component<MWCCinemaYouTubeController>("Player"); }
    MWCCinemaPlayVideo& Button() { return Component<MWCCinemaPlayVideo>("Play"); }
    Engine::VideoPlayer& Film() { return Component<Engine::VideoPlayer>("Film"); }
    // Both halves are needed: the button's object must be active and its collider on. A button
    // that is shown but takes no press counts as not clickable.
    bool Clickable() { return Named("Button").ActiveSelf() && Named("Button").Get<Engine::Collider2D>()->Enabled(); }
};

TEST_F(FilmTest, PlayAfterTheIntroPauseGoOnAndConfettiAtTheEnd) {
    // A fatal check, so an absent film file is reported with its path and not as a player that
    // failed to start.
    ASSERT_TRUE(std::filesystem::exists(TestFilm())) << TestFilm();
    Tap({0, 0});
    EXPECT_TRUE(Named("Intro").ActiveSelf());
    EXPECT_FALSE(Clickable()) << "not during the intro";
    // The 3.1 seconds carry the clock past the intro. FramesUntil then grants the film further
    // frames to begin, so the test does not hang on the exact frame.
    RunFor(3.1f);
    ASSERT_TRUE(FramesUntil([&] { return Film().IsPlaying(); }));
    EXPECT_TRUE(Named("Pause").ActiveSelf());
    Tap({0, -2});
    EXPECT_TRUE(Film().IsPaused());
    EXPECT_TRUE(Clickable());
    // A paused film and an ended one both leave the button clickable; isStarting tells them apart,
    // true here and false after Ended().
    EXPECT_TRUE(Button().isStarting);
    // Read while the film is paused, so the value stands still until the next tap. The check below
    // takes an equal time too, since the film may be seen playing before its clock has moved on.
    const double at = Film().Time();
    Tap({0, 0});
    EXPECT_TRUE(FramesUntil([&] { return Film().IsPlaying(); }));
    EXPECT_GE(Film().Time(), at) << "goes on where it stopped";
    // Ended() is called directly, which spares the test from waiting for the whole clip to run
    // out.
    Player().Ended();
    EXPECT_TRUE(Component<MWCCinemaConfettiMachine>("Cannon").Firing());
    EXPECT_TRUE(Clickable());
    EXPECT_FALSE(Button().isStarting);
    EXPECT_FALSE(Named("Pause").ActiveSelf());
}

TEST_F(FilmTest, TheNextFilmChosenDuringTheIntroDropsTheWaitingStart) {
    Tap({0, 0});
    // The film is changed 1 second into the intro, and the 3 seconds after that make 4 since the
    // press. That is past the 3.1 after which the first test sees a film start, so a start still
    // waiting would have shown itself by the checks.
    RunFor(1);
    Tap({-5, 2});
    EXPECT_EQ(Component<MWCCinemaTicketMachine>("Machine").currentScreen, 1);
    RunFor(3);
    EXPECT_FALSE(Film().IsPlaying());
    EXPECT_FALSE(Named("Pause").ActiveSelf()) << "the start due after the intro was dropped";
    EXPECT_TRUE(Clickable());
    EXPECT_FALSE(Button().isStarting);
    Tap({-5, 2});
    EXPECT_EQ(Component<MWCCinemaTicketMachine>("Machine").currentScreen, 0) << "past the last film, the first";
}

TEST_F(FilmTest, AFilmThatCannotBePlayedLeavesTheScreenReadyForAnotherPress) {
    // Only the first entry is replaced, the one the machine stands on when the room opens. The
    // error that names the file is allowed before the tap that leads to it.
    Player()._videoData[0].VideoLoader = Ref<Engine::VideoClip>(Engine::VideoClip::Create("gone", "no-such-film.mp4"));
    AllowError("no-such-film.mp4");
    Tap({0, 0});
    RunFor(3.1f);
    EXPECT_TRUE(FramesUntil([&] { return Clickable(); })) << "not left in the intro";
    EXPECT_FALSE(Button().isStarting);
    EXPECT_FALSE(Named("Pause").ActiveSelf());
}

class CurtainsTest : public PooledLocationTest {};

TEST_F(CurtainsTest, EachTapMovesTheCurtainsOnceAndTapsWhileTheyMoveAreIgnored) {
    Room(R"(
- name: Stage
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaCinemaRoomCurtains: {}
)");
    auto& curtains = Component<MWCCinemaCinemaRoomCurtains>("Stage");
    Tap({0, 0});
    EXPECT_FALSE(curtains.canChange);
    // The second tap comes at 0.5 seconds, and at 1.1 the first move is over and canChange is true
    // again. Had both taps counted, the curtains would have been moved back.
    RunFor(0.5f);
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_FALSE(curtains.isOpen) << "drawn once; the second tap came while they moved";
    EXPECT_TRUE(curtains.canChange);
    // One more second shows that the early tap was dropped and not kept for later: a stored tap
    // would have opened the curtains by now.
    RunFor(1);
    EXPECT_FALSE(curtains.isOpen);
    Tap({0, 0});
    RunFor(1.1f);
    EXPECT_TRUE(curtains.isOpen);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
