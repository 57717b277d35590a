// The props that answer a tap: the bedside lamp, the light switch, the washroom tap, the tape player, the music box and
// the playground's parrot.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/nap_room/bedside_lamp.hpp"
#include "locations/preschool/nap_room/light_switch.hpp"
#include "locations/preschool/nap_room/music_box.hpp"
#include "locations/preschool/nap_room/tape_player.hpp"
#include "locations/preschool/playground/parrot.hpp"
#include "locations/preschool/washroom/tap.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tests share no room: each builds its own, with the thing under test at (0, 0), so that
// Tap({0, 0}) reaches it.
class TapPropsTest : public LocationTest {
protected:
    // How many controllers of the sound manager play the clip now.
    int PlayingCount(const Ref<Engine::AudioClip>& clip) {
        // A count, unlike a plain yes or no, tells one click from two that overlap. A clip without
        // a pool gives 0, and an empty entry in the pool adds nothing.
        int n = 0;
        if (const auto* pool = sound->Pool(*clip))
            for (const Ref<Core::MWAudioController>& c : *pool)
                n += c && c->IsPlaying();
        return n;
    }
    const Engine::Sprite* Shown(const char* path) { return Component<Engine::SpriteRenderer>(path).SpriteNow(); }
};

// A tappable thing at the middle of the room with the components that follow.
std::string Tappable(std::string_view rest) {
    // The text stops inside the entry for Thing. What follows must therefore begin with a line
    // break: lines indented by two spaces add components or children to Thing, and a line starting
    // with "- name" at the margin begins another object of the room.
    std::string s = R"(
- name: Thing
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {})";
    s.append(rest);
    return s;
}

TEST_F(TapPropsTest, TheLampLightsAndDimsAndClicksOnOnlyOnceWhileItsClickSounds) {
    Room(Tappable(R"(
  MWCPreschoolLampController: {light: ./Glow, audio: sounds/switch_click, audioOff: sounds/knob_click}
  children: [{name: Glow, active: false}]
)"));
    auto& lamp = Component<MWCPreschoolLampController>("Thing");
    Tap({0, 0});
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_TRUE(Find("Thing/Glow").ActiveSelf());
    // The lamp has a sound for each direction: audio when it goes on and audioOff when it goes
    // out, so the two are counted apart.
    EXPECT_EQ(PlayingCount(lamp.audio), 1);
    Tap({0, 0});
    EXPECT_FALSE(Find("Thing/Glow").ActiveSelf());
    EXPECT_EQ(PlayingCount(lamp.audioOff), 1);
    Tap({0, 0}); // on again while the first click still sounds
    EXPECT_TRUE(Find("Thing/Glow").ActiveSelf());
    // The taps went on, off, on with no time run between them, so the first click is still
    // sounding. The light must come on again all the same; only the sound is held back.
    EXPECT_EQ(PlayingCount(lamp.audio), 1) << "the click is not started a second time";
}

TEST_F(TapPropsTest, TheSwitchStartsOnAndTheFirstTapPutsTheLightsOutWhileTheTapStartsOff) {
    Room(Tappable(R"(
  MWCPreschoolSwitch: {onSprite: "emoji:🔆", offSprite: "emoji:🔅", lightSprites: /Lights}
- {name: Lights}
- name: Tap
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCPreschoolTap: {onSprite: "emoji:🚰", offSprite: "emoji:🚱"}
)"));
    auto& lights = Component<MWCPreschoolSwitch>("Thing");
    auto& tap = Component<MWCPreschoolTap>("Tap");
    // Nothing in the room's text sets a starting state, so this is the switch's own default, and
    // the tap further down has the opposite one.
    EXPECT_TRUE(lights.IsOn());
    Tap({0, 0});
    EXPECT_FALSE(lights.IsOn());
    EXPECT_FALSE(Find("Lights").ActiveSelf());
    EXPECT_EQ(Shown("Thing"), lights.offSprite.Get());
    Tap({0, 0});
    EXPECT_TRUE(Find("Lights").ActiveSelf());
    EXPECT_EQ(Shown("Thing"), lights.onSprite.Get());
    EXPECT_FALSE(tap.IsOn());
    // The two colliders are one unit wide, from -0.5 to 0.5 and from 2.5 to 3.5, so each tap
    // reaches only its own prop.
    Tap({3, 0});
    EXPECT_TRUE(tap.IsOn());
    EXPECT_EQ(Shown("Tap"), tap.onSprite.Get());
    Tap({3, 0});
    EXPECT_EQ(Shown("Tap"), tap.offSprite.Get());
}

// Four stations: off, two tapes with songs, and one without a picture.
std::string Player(int station) {
    // Station 0 is off, and station n goes with songs[n - 1]: station 1 has songs[0] and station 2
    // has songs[1]. Station 3 has a null picture, which lets a test see what happens there
    // although songs[2] exists. The text is left open after currentSprite so that the number can
    // be added.
    std::string rest = R"(
  MWCPreschoolRadio: {sprites: ["emoji:📼", "emoji:🎵", "emoji:🎶", null], spriteRenderer: ., songs: [sounds/tape_music, sounds/music_loop, sounds/tune], currentSprite: )";
    rest += std::to_string(station);
    rest += "}\n";
    return Tappable(rest);
}

TEST_F(TapPropsTest, TheTapePlayerStepsThroughItsTapesAndFallsSilentPastTheLast) {
    Room(Player(0));
    RunFor(0.1f);
    auto& player = Component<MWCPreschoolRadio>("Thing");
    EXPECT_FALSE(player.Song()) << "off when the room opens";
    Tap({0, 0});
    EXPECT_EQ(player.Song().Get(), player.songs[0].Get());
    EXPECT_EQ(Shown("Thing"), player.sprites[1].Get());
    Tap({0, 0});
    EXPECT_EQ(player.Song().Get(), player.songs[1].Get());
    Tap({0, 0}); // a station without a picture: an empty player, the song goes on
    EXPECT_EQ(Shown("Thing"), nullptr);
    // Station 3 would go with songs[2], but without a picture it starts nothing new, so songs[1]
    // from station 2 is still the song.
    EXPECT_EQ(player.Song().Get(), player.songs[1].Get());
    Tap({0, 0});
    // There are four sprites, so the step after station 3 goes round to 0.
    EXPECT_EQ(player.currentSprite, 0);
    EXPECT_FALSE(player.Song()) << "past the last station it is off";
    EXPECT_EQ(Shown("Thing"), player.sprites[0].Get());
}

TEST_F(TapPropsTest, ATapePlayerSetToAStationPlaysItsSongAtOnce) {
    Room(Player(2));
    RunFor(0.1f);
    auto& player = Component<MWCPreschoolRadio>("Thing");
    // No tap is needed: the station given in the room's text is enough, and station 2 means
    // songs[1] and sprites[2].
    EXPECT_EQ(player.Song().Get(), player.songs[1].Get());
    EXPECT_EQ(Shown("Thing"), player.sprites[2].Get());
}

TEST_F(TapPropsTest, TheMusicBoxTogglesItsTuneAndPlaysAnEndedOneAgain) {
    Room(Tappable(R"(
  MWCPreschoolSoundManager: {sound: sounds/tape_music, loopSound: false, isPlaying: false, clickable: .}
- name: Box
  at: [3, 0]
  MWCPreschoolSoundManager: {sound: sounds/switch_click, loopSound: true, is3D: true, isPlaying: true}
)"));
    // Gives the components time to start, since Box is expected to be playing without a tap.
    RunFor(0.1f);
    auto& box = Component<MWCPreschoolSoundManager>("Thing");
    EXPECT_TRUE(Component<MWCPreschoolSoundManager>("Box").isPlaying) << "set to play, it plays when the room opens";
    EXPECT_FALSE(box.isPlaying);
    Tap({0, 0});
    EXPECT_TRUE(box.isPlaying);
    Tap({0, 0}); // while it plays: stopped
    EXPECT_FALSE(box.isPlaying);
    Tap({0, 0});
    // The tune does not loop, so running its length and a little more brings it to its end with no
    // tap to stop it.
    RunFor(box.sound->Length() + 0.2f); // the tune plays out
    Tap({0, 0});
    // A tap that took the ended tune for a playing one would stop it and leave this false.
    EXPECT_TRUE(box.isPlaying) << "an ended sound starts again";
}

TEST_F(TapPropsTest, TheParrotFlapsOnceATapAndBlinksMeanwhile) {
    // Set before the room is built, so that the number is waiting when the parrot draws the time
    // to its first blink. The draw for the squawk is set only later, after the room has run for a
    // while.
    Engine::ScriptDraws({2}); // the first blink after two seconds
    Room(Tappable(R"(
  MWCPreschoolParrot: {frames: ["emoji:🐦", "emoji:🦜", "emoji:🕊️"], animationSpeed: 0.5, sounds: [sounds/bird_squawk]}
  children: [{name: Eye, SpriteRenderer: {}}]
)"));
    auto& parrot = Component<MWCPreschoolParrot>("Thing");
    auto& eye = Component<Engine::SpriteRenderer>("Thing/Eye");
    EXPECT_FALSE(eye.Enabled());
    RunFor(0.3f);
    Engine::ScriptDraws({0}); // the squawk, of one
    Tap({0, 0});
    EXPECT_TRUE(parrot.Flapping());
    RunFor(1.0f);
    EXPECT_EQ(Shown("Thing"), parrot.frames[2].Get());
    Tap({0, 0}); // taken while it flaps: ignored, so the flapping ends on time
    RunFor(0.6f);
    EXPECT_TRUE(eye.Enabled()) << "the blink, in the middle of the flapping";
    EXPECT_EQ(Shown("Thing"), parrot.frames[2].Get()) << "the last picture stays for two steps";
    // With this the time run since the room opened comes to 0.3 + 1.0 + 0.6 + 0.35 = 2.25 seconds,
    // besides the taps. The blink that began at about two seconds is over by then, while the
    // flapping still goes on.
    RunFor(0.35f);
    EXPECT_FALSE(eye.Enabled());
    RunFor(1.1f);
    // The time run since the first tap is now 1.0 + 0.6 + 0.35 + 1.1 = 3.05 seconds, enough for
    // the whole flapping and the return to the first picture.
    EXPECT_EQ(Shown("Thing"), parrot.frames[0].Get());
    EXPECT_FALSE(parrot.Flapping());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
