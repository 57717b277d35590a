// The rest room's television under real taps: the film on the set and over the whole screen, and every way it stops.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/objects/sharing_hooks.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/input/input.hpp"
#include "engine/video/video_player.hpp"
#include "engine/video/video_surface.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/rest_room/television.hpp"
#include "testing/made_folders.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Runs the television through play, full screen, stop, a save and an unreadable film, checking
// that each way of stopping brings the set back to rest. Make builds the room and fills the
// references, so it comes first in each test. PlayAndWait then presses play and waits for a
// picture, and Idle sums up the state of rest. Starting a film takes as long as it takes, so those
// waits are on conditions, while fixed times serve for the start animation and the button's
// debounce.
std::string TestFilm() {
    return (Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4").string();
}

// The set with its play button at (3, 0), the screen's two buttons above it, and the full-screen picture with its
// way back. `anim` is the set's start animation, when the test wants one.
class Television : public FireStationTest {
protected:
    // The scene text is joined from pieces. With an animation, the anim key goes in after
    // playButton and before the closing brace, so it becomes one more field of the same component;
    // without one, the field is absent.
    void Make(const std::string& url, bool withAnimation) {
        // Chosen before the room is built, so the scene's audio source comes up with the silent
        // output already in force.
        Engine::AudioSystem::UseOutput(Engine::AudioOutput::None);
        Room(R"(
- name: Set
  MWCFirestationPlayVideo: {playButton: ./Play button)" +
             std::string(withAnimation ? ", anim: ./Start" : "") + R"(}
  MWCFirestationYoutube: {videoPlayer: ./Film, audioSource: ./Film, normalScreenRender: ./Screen, fullscreenRender: /Full/Picture,
                          fullscreenButton: ./Full button, pauseButton: ./Stop button}
  children:
    - {name: Symbol, SpriteRenderer: {sprite: "emoji:▶️"}}
    - {name: Screen, SpriteRenderer: {}, VideoSurface: {player: ../Film, size: [3, 2]}}
    - {name: Start, Animator: {}, SortingGroup: {}}
    - {name: Play button, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Full button, at: [-2, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCFireStationTvButton: {type: fullscreen}}
    - {name: Stop button, at: [2, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCFireStationTvButton: {type: pause}}
    - name: Film
      AudioSource: {playOnAwake: false}
      VideoPlayer: {url: ")" +
             url + R"(", playOnAwake: false, audioOutput: .}
- name: Full
  children:
    - {name: Picture, SpriteRenderer: {}, VideoSurface: {player: /Set/Film, size: [10, 6]}}
    - {name: Back, at: [-4, -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCFireStationTvButton: {type: close}}
)");
        player = Find("Set").Get<MWCFirestationYoutube>();
        button = Find("Set").Get<MWCFirestationPlayVideo>();
        film = Find("Set/Film").Get<Engine::VideoPlayer>();
    }
    // Rest is all of this at once. isStarting is asked apart from IsPlaying because a start
    // animation can be running while the film is not yet playing.
    bool Idle() {
        return Find("Set/Play button").ActiveSelf() && !Find("Set/Screen").ActiveSelf() &&
               !Find("Set/Full button").ActiveSelf() && !Find("Set/Stop button").ActiveSelf() &&
               !Find("Full").ActiveSelf() && !button->isStarting && !film->IsPlaying();
    }
    // Waits twice, since a film that plays need not have a picture on the set yet. A failed ASSERT
    // returns from this helper only; the test that called it goes on with its next line.
    void PlayAndWait() {
        Tap({3, 0});
        ASSERT_TRUE(FramesUntil([&] { return film->IsPlaying(); }));

        ASSERT_TRUE(FramesUntil([&] { return Find("Set/Screen").Get<Engine::VideoSurface>()->Showing(); }));
    }
    Ref<MWCFirestationYoutube> player;
    Ref<MWCFirestationPlayVideo> button;
    Ref<Engine::VideoPlayer> film;
};

TEST_F(Television, PlaysOnTheSetGoesFullScreenAndTheBackKeyStopsIt) {
    Make(TestFilm(), false);
    ASSERT_TRUE(Idle());
    PlayAndWait();
    EXPECT_FALSE(Find("Set/Play button").ActiveSelf());
    EXPECT_FALSE(Find("Set/Symbol").Get<Engine::SpriteRenderer>()->Enabled()) << "the play symbol is hidden";
    EXPECT_TRUE(Find("Set/Full button").ActiveSelf());
    Tap({-2, 3});
    ASSERT_TRUE(player->FullScreen());
    EXPECT_TRUE(Find("Full").ActiveSelf());
    EXPECT_TRUE(FramesUntil([&] { return Find("Full/Picture").Get<Engine::VideoSurface>()->Showing(); }))
        << "the film over the whole view";
    // Back to the set by the button, and the film plays on.
    const Engine::Vec3 back = Find("Full/Back").GetTransform().Position();
    // The position is asked of the button and not copied from the scene's -4, -3, so the tap still
    // lands if showing the picture moves it.
    Tap({back.x, back.y});
    EXPECT_FALSE(player->FullScreen());
    EXPECT_TRUE(film->IsPlaying());
    Tap({-2, 3});
    ASSERT_TRUE(player->FullScreen());
    Engine::TouchScript::Back();
    Frames(2);
    EXPECT_FALSE(player->FullScreen());
    EXPECT_TRUE(Idle()) << "the back key in full screen stops the film";
    EXPECT_NEAR(film->Time(), 0, 1e-6) << "rewound";
    // The stop button, then a press starts from the beginning again.
    RunFor(0.5f); // past the play button's debounce
    PlayAndWait();
    Tap({2, 3});
    EXPECT_TRUE(Idle());
    RunFor(0.5f);
    PlayAndWait();
}

TEST_F(Television, ASaveDuringTheStartAnimationCallsTheStartOff) {
    Make(TestFilm(), true);
    Tap({3, 0});
    EXPECT_TRUE(button->isStarting);
    EXPECT_TRUE(Find("Set/Start").ActiveSelf()) << "the start animation shows";
    RunFor(1);
    // The check that follows runs no frame first, so the start must be undone within Raise: a save
    // written right after it has to find the set at rest.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); // as the sharing service does before a save
    EXPECT_TRUE(Idle());
    // A start left pending gets another 2.5 s here to show itself, which makes 3.5 s since the
    // press.
    RunFor(2.5f);
    EXPECT_FALSE(film->IsPlaying()) << "no film starts after the save";
    EXPECT_TRUE(Idle());
}

TEST_F(Television, AFilmThatCannotBeReadPutsTheSetBackToRest) {
    Make("no-such-film.mp4", false);
    // Given before each press, because the failure comes out during the press or the frames after
    // it.
    AllowError("no-such-film");
    Tap({3, 0});
    EXPECT_TRUE(FramesUntil([&] { return Idle(); })) << "the set takes a press again";
    // Lets the play button's debounce pass. A press swallowed by it would leave the set idle, and
    // the last check would pass without the film being tried a second time.
    RunFor(0.5f);
    AllowError("no-such-film");
    Tap({3, 0});
    EXPECT_TRUE(FramesUntil([&] { return Idle(); }));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
