// The house's disc players under real carries and taps: the film player plays a real clip a moment after a disc goes
// in, pauses and goes on at a tap, and ends when the disc comes out; the cartoon box plays an animation with its
// sound, stops at a tap and starts again from the beginning.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "extensions/music_and_media/cassettes.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/video_player.hpp"
#include "testing/made_folders.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Only builds the path; whether the clip is there is checked by the test that uses it.
std::string TestFilm() {
    return (Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4").string();
}

// One YAML list item ending in a newline, so that calls can be chained after a room's raw text.
// Index -100 marks a thing without an MWEDisc: the item then closes right after its settings, yet
// it still carries the Living\Disc tag that the slots name.
std::string Disc(const char* name, int id, float x, int index) {
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.2], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:💿\", size: [0.8, 0.8], tags: [{socketTag: {name: Living\\Disc}}]}, " +
           (index == -100 ? std::string("}\n") : "MWEDisc: {clipIndex: " + std::to_string(index) + "}}\n");
}

class DiscPlayers : public HouseTest {
protected:
    // Set in the constructor, so it holds before a test body builds its room and the audio sources
    // in it.
    DiscPlayers() { Engine::AudioSystem::UseOutput(Engine::AudioOutput::None); }
};

TEST_F(DiscPlayers, TheFilmPlayerPlaysPausesGoesOnAndEndsWithTheDisc) {
    // Film has playOnAwake off for both sound and picture, so it doesn't start by itself. The TV's
    // collider covers x 0.5 to 3.5 and y -1 to 1: a tap at (2, 0.5) lands on it, while the slot's
    // centre at y -2.4 lies below.
    Room(R"(
- name: TV
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeVideoPlayer: {videoPlayer: ./Film, audioSource: ./Film, discSocket: /Slot, screenClickable: .,
                       screen: ./Picture, background: ./Idle}
  children:
    - {name: Idle, SpriteRenderer: {sprite: "emoji:📺"}}
    - {name: Picture, SpriteRenderer: {}}
    - name: Film
      AudioSource: {playOnAwake: false}
      VideoPlayer: {playOnAwake: false, audioOutput: .}
- name: Slot
  at: [2, -2.4]
  use: toys/socket
  with: {id: 9601, tag: Living\Disc, size: [1.6, 0.8]}
)" + Disc("Cartoon", 9602, -5, 0) +
         Disc("Unknown", 9603, -4, 3) + Disc("Coaster", 9604, -3, -100));
    // Stops here with the path in the message, instead of letting the waits for playback fail
    // later for no visible reason.
    ASSERT_TRUE(std::filesystem::exists(TestFilm())) << TestFilm();
    auto& player = Component<MWCHomeVideoPlayer>("TV");
    // The list has a single clip, so 0 is the only index that names one; the Unknown disc's 3 lies
    // past its end.
    player.videoClip = {Ref<Engine::VideoClip>(Engine::VideoClip::Create("test_pattern", TestFilm()))};
    Engine::VideoPlayer& film = Component<Engine::VideoPlayer>("TV/Film");
    Engine::SceneObject &idle = Named("TV/Idle"), &picture = Named("TV/Picture");
    EXPECT_TRUE(idle.ActiveSelf());
    EXPECT_FALSE(picture.ActiveSelf()) << "the idle screen at first";

    // Out again before its moment has come: nothing starts.
    player.delay = 3;
    Carry(Thing("Cartoon").WorldPosition(), {2, -2.4f});
    // The disc is known as soon as it lies in the slot, although playback still waits for the
    // delay.
    ASSERT_EQ(player.GetDisc().Get(), Thing("Cartoon").Get<Extensions::MWEDisc>().Get());
    Carry({2, -2.4f}, {-5, -3});
    // Longer than the 3 s delay, so a start left pending by the removed disc would show here.
    RunFor(3.5f);
    EXPECT_FALSE(film.IsPlaying());
    EXPECT_FALSE(player.GetDisc());
    EXPECT_TRUE(idle.ActiveSelf());

    player.delay = 0.1f;
    Carry(Thing("Cartoon").WorldPosition(), {2, -2.4f});
    // Decoding needs real time, so this waits frame by frame with short sleeps rather than for a
    // fixed span of game time.
    ASSERT_TRUE(FramesUntil([&] { return film.IsPlaying(); }));
    EXPECT_TRUE(picture.ActiveSelf());
    EXPECT_FALSE(idle.ActiveSelf());
    // Picture's renderer is set up without a sprite, so one that appears here comes from playback.
    // It gets its own wait because it may arrive later than the playing state.
    EXPECT_TRUE(FramesUntil([&] { return static_cast<bool>(picture.Get<Engine::SpriteRenderer>()->GetSprite()); }))
        << "the clip's pictures reach the screen";

    Tap({2, 0.5f});
    EXPECT_TRUE(film.IsPaused()) << "a tap pauses";
    const double pausedAt = film.Time();
    RunFor(0.5f);
    // Half a second of frames passes, so a clock still running would be far outside this
    // tolerance.
    EXPECT_NEAR(film.Time(), pausedAt, 1e-6);
    Tap({2, 0.5f});
    ASSERT_TRUE(FramesUntil([&] { return film.IsPlaying(); })) << "the next tap goes on";
    // A restart from the beginning would give a time below the one noted at the pause.
    EXPECT_GE(film.Time(), pausedAt) << "where it stopped";

    Carry({2, -2.4f}, {-5, -3});
    EXPECT_FALSE(film.IsPlaying());
    // Unlike a pause, taking the disc out also switches the player component off.
    EXPECT_FALSE(film.Enabled());
    EXPECT_TRUE(idle.ActiveSelf()) << "taken out: the idle screen again";
    EXPECT_FALSE(picture.ActiveSelf());

    // A disc whose index names no clip, and a thing that is no disc: the screen shows, and nothing plays.
    for (const char* other : {"Unknown", "Coaster"}) {
        Carry(Thing(other).WorldPosition(), {2, -2.4f});
        // Well past the 0.1 s delay, so a film that was going to start would have done so.
        RunFor(0.5f);
        EXPECT_FALSE(film.IsPlaying()) << other;
        // Also proves that the clip of the earlier Cartoon disc isn't left in the player.
        EXPECT_FALSE(film.Clip()) << other;
        // Empties the slot for the next thing in the loop.
        Carry({2, -2.4f}, {-5, -3});
    }
}

TEST_F(DiscPlayers, TheCartoonBoxStopsAtATapAndStartsAgainFromTheBeginning) {
    // The titles are also the names of animator states, and a disc's clipIndex picks the title: 0
    // is fish, 2 is rain. The socket reference's _objectId has to equal the slot's id, 9611.
    // Show's renderer starts disabled, so the screen is dark until a programme runs.
    Room(R"(
- name: Box
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  AudioSource: {playOnAwake: false}
  MWCHomeVideoPlayer1:
    socket: {_target: /Slot, _objectId: 9611}
    videoPlayer: ./Show
    audioSource: .
    screenClickable: .
    title: [fish, stars, rain]
  children:
    - name: Show
      SpriteRenderer: {sprite: "emoji:🐟", enabled: false}
      Animator:
        controller:
          name: Show
          defaultState: default
          states:
            - {name: default, clip: {name: default, length: 1, tracks: []}}
            - {name: fish, clip: {name: fish, length: 4, tracks: []}}
            - {name: stars, clip: {name: stars, length: 4, tracks: []}}
            - {name: rain, clip: {name: rain, length: 4, tracks: []}}
- name: Slot
  at: [2, -2.4]
  use: toys/socket
  with: {id: 9611, tag: Living\Disc, size: [1.6, 0.8]}
)" + Disc("Sea", 9612, -5, 0) +
         Disc("Rain", 9613, -4, 2));
    auto& box = Component<MWCHomeVideoPlayer1>("Box");
    // Sounds go by the same index as titles: Sea's 0 gives "sea", while Rain's 2 is past the end
    // of this list.
    box.sound = {Clip("sea"), Clip("sky")}; // none for the third title
    auto& show = Component<Engine::Animator>("Box/Show");
    auto& screen = Component<Engine::SpriteRenderer>("Box/Show");
    auto& audio = Component<Engine::AudioSource>("Box");
    ASSERT_TRUE(box.DiscSocket()) << "the saved reference is bound at start";

    Tap({2, 0.5f});
    EXPECT_FALSE(box.IsPlaying()) << "no disc: a tap is ignored";

    Carry(Thing("Sea").WorldPosition(), {2, -2.4f});
    // Checked straight after the carry: no delay is set for this box.
    ASSERT_TRUE(box.IsPlaying());
    EXPECT_TRUE(show.IsInState("fish"));
    EXPECT_TRUE(screen.Enabled());
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_EQ(audio.Clip()->Name(), "sea");

    Tap({2, 0.5f});
    EXPECT_FALSE(box.IsPlaying()) << "a tap stops";
    // Stopping undoes all three parts of a programme: the animator returns to its default state,
    // the renderer goes off and the sound ends.
    EXPECT_TRUE(show.IsInState("default"));
    EXPECT_FALSE(screen.Enabled());
    EXPECT_FALSE(audio.IsPlaying());
    Tap({2, 0.5f});
    EXPECT_TRUE(box.IsPlaying()) << "the next starts again, with the disc in the slot";
    EXPECT_TRUE(show.IsInState("fish"));
    // Tap itself runs four frames, so the state may already have advanced a little; the bound
    // leaves room for that.
    EXPECT_LT(show.StateTime(), 0.2f) << "from the beginning";

    Carry({2, -2.4f}, {-5, -3});
    EXPECT_FALSE(box.HasDisc());
    EXPECT_FALSE(box.IsPlaying());
    // The same tap restarted the programme while the disc was in, so only the empty slot makes the
    // difference.
    Tap({2, 0.5f});
    EXPECT_FALSE(box.IsPlaying()) << "taken out: taps are ignored again";

    // A disc with a title but no sound plays no programme.
    Carry(Thing("Rain").WorldPosition(), {2, -2.4f});
    // The disc counts as present even though nothing can be played from it.
    EXPECT_TRUE(box.HasDisc());
    EXPECT_FALSE(box.IsPlaying());
    Tap({2, 0.5f});
    EXPECT_FALSE(box.IsPlaying());
    // The animator does have a rain state, so staying in default shows that the missing sound
    // holds back the picture too.
    EXPECT_TRUE(show.IsInState("default"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
