// The party room: the song and tempo each disc chooses, the voice that fits the singer, the party's start and end,
// and the fireworks launcher, whose show a save finishes.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/weddinghall/party/dj_table.hpp"
#include "locations/weddinghall/party/fireworks.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Disco = MWCWeddingDiscoBallWithFloorDots;

// Song and tempo are read from the name independently. "124_others_disk" still gives song 1 but
// falls back to tempo 0.25 for want of a colour, and a name without a known number gives -1. With
// both colours in the name yellow wins with 0.2, although red comes first. The functions need no
// object, so this is a plain TEST without a scene.
TEST(WeddingDiscs, TheNameChoosesTheSongAndTheColourTheTempo) {
    struct Case {
        const char* name;
        int song;
        float tempo;
    };
    for (const Case c : {Case{"123_others_disk_yellow", 0, 0.2f}, Case{"124_others_disk_red", 1, 0.3f},
                         Case{"125_others_disk_blue", 2, 0.15f}, Case{"124_others_disk", 1, 0.25f},
                         Case{"disk_red and disk_yellow", -1, 0.2f}, Case{"a plain disc", -1, 0.25f}}) {
        EXPECT_EQ(Disco::SongOf(c.name), c.song) << c.name;
        EXPECT_FLOAT_EQ(Disco::TempoOf(c.name), c.tempo) << c.name;
    }
}

// Each voice has its own list with the same two songs in the same order, so one song number fits
// all four. The names are part of the test data: the disc's name chooses song and tempo, and
// Little boy and Baby are the same character told apart by name.
constexpr const char* Table = R"(
- name: Player
  use: toys/socket
  at: [-3, 0]
  with: {id: 80970, tag: Weddinghall\Disc, size: [1.5, 1]}
  MWCWeddingDiscoBallWithFloorDots:
    discoBallLights: {_target: /Ball}
    floorLights: {_target: /Dots}
    floorConstantLights: {_target: /Glow}
    singerSocket: /Spot#MWSocket
    maleSingingSounds: [sounds/party_song_1_man, sounds/party_song_2_man]
    femaleSingingSounds: [sounds/party_song_1_woman, sounds/party_song_2_woman]
    girlSingingSounds: [sounds/party_song_1_girl, sounds/party_song_2_girl]
    boySingingSounds: [sounds/party_song_1_boy, sounds/party_song_2_boy]
- {name: Spot, use: toys/socket, at: [3, 0], with: {id: 80971, tag: Default\CharStandArea, size: [1.5, 2]}}
- {name: Ball, children: [{name: Glint, SpriteRenderer: {sprite: "emoji:✨"}}]}
- {name: Dots, children: [{name: Dot, SpriteRenderer: {sprite: "emoji:⚪"}}]}
- {name: Glow}
- {name: Groom, use: characters/man, at: [6, -2]}
- {name: Bride, use: characters/woman, at: [7, -2]}
- {name: Girl, use: characters/girl, at: [8, -2]}
- {name: Big sister, use: characters/teenager, at: [9, -2]}
- {name: Boy, use: characters/boy, at: [10, -2]}
- {name: Little boy, use: characters/baby, at: [11, -2]}
- {name: Baby, use: characters/baby, at: [12, -2]}
- {name: 124_others_disk_red, use: toys/draggable, at: [0, -2], with: {id: 80972, picture: "emoji:💿", tags: [{socketTag: {name: Weddinghall\Disc}}]}}
)";

class WeddingParty : public LocationTest {
protected:
    void SetUp() override {
        Room(Table);
        // The component exists as soon as the room is built, so the pointer can be taken before
        // the frames that let it start.
        disco = &Component<Disco>("Player");
        Frames(2);
    }
    // Puts the singer on Spot, the socket the player watches through singerSocket. The frame gives
    // the player time to set the voices.
    void Sing(const char* name) {
        ASSERT_TRUE(Component<MWSocket>("Spot").Receive(Thing(name), false, true)) << name;
        Frames(1);
    }
    float Volume(int voice) { return disco->Voice(voice)->Volume(); }
    // Follows the voice down to its clip, so a clip must already be loaded; the test calls it
    // after the disc is in.
    std::string Song(int voice) { return disco->Voice(voice)->Source()->Clip()->Name(); }

    Disco* disco = nullptr;
};

TEST_F(WeddingParty, ADiscStartsThePartyAndItsRemovalEndsIt) {
    auto& player = Component<MWSocket>("Player");
    ASSERT_TRUE(player.Receive(Thing("124_others_disk_red"), false, true));
    Frames(1);
    EXPECT_TRUE(disco->Partying());
    EXPECT_FLOAT_EQ(disco->waitTime, 0.3f);
    // The number 124 gives song 1, counted from zero, and so the second entry of each list. Voices
    // 0 and 3 are the first and last of the four.
    EXPECT_EQ(Song(0), "party_song_2_man"); // the second song, for every voice
    EXPECT_EQ(Song(3), "party_song_2_boy");
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Volume(v), 0) << "nobody sings";
    EXPECT_TRUE(Find("Glow").ActiveSelf());
    EXPECT_TRUE(Find("Ball").ActiveSelf());
    // 0.35 seconds is just past one wait of 0.3 and well short of two, so the check falls between
    // the first change of the lights and the next.
    RunFor(0.35f);
    EXPECT_FALSE(Find("Ball").ActiveSelf()); // the lights blink at the disc's tempo
    player.Discard(Thing("124_others_disk_red"));
    Frames(1);
    EXPECT_FALSE(disco->Partying());
    EXPECT_FALSE(Find("Glow").ActiveSelf());
    EXPECT_FALSE(Find("Ball").ActiveSelf());
    // Removing the disc must stop the sound as well as the lights. Volume would not show this,
    // since it is 0 without a singer in any case.
    EXPECT_FALSE(disco->Voice(0)->IsPlaying());
}

// No disc is played here, so the volumes depend on the singer alone.
TEST_F(WeddingParty, TheSingersVoiceByKindAndABabyByName) {
    struct Case {
        const char* name;
        int voice; // man, woman, girl, boy
    };
    // A baby sings as a boy only when its name says so.
    for (const Case c : {Case{"Groom", 0}, Case{"Bride", 1}, Case{"Girl", 2}, Case{"Big sister", 2}, Case{"Boy", 3},
                         Case{"Little boy", 3}, Case{"Baby", 2}}) {
        Sing(c.name);
        // All four voices are checked for each singer, because a voice left on from the singer
        // before would sound along with the right one.
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(Volume(v), v == c.voice ? 1 : 0) << c.name << ", voice " << v;
        // The spot must be free again before the next singer is received, and a player without a
        // singer must fall silent.
        Component<MWSocket>("Spot").Discard(Thing(c.name));
        Frames(1);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(Volume(v), 0) << c.name << " left";
    }
}

// Rocket starts exactly where Rest is, which gives the place to return to. The three lists hold
// one entry each, so the first rocket, resting place and burst belong together. A second rocket
// needs an entry in all three.
constexpr const char* Launcher = R"(
- name: Fireworks
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWeddingFireworks:
    fireworks: [./Rocket#Transform]
    initPos: [./Rest#Transform]
    explosionParticles: [./Burst#MWEInstantiateParticleSystem]
    topLimit: 4
    button: ./Button#Transform
  children:
    - {name: Button, at: [0, 4.34]}
    - {name: Rest, at: [0.5, 0.8]}
    - {name: Rocket, at: [0.5, 0.8], rotation: 20, children: [{name: Trail, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
    - {name: Burst, MWEInstantiateParticleSystem: {sprite: "emoji:🎆", loop: false}}
)";

class WeddingFireworks : public LocationTest {
protected:
    void SetUp() override {
        Room(Launcher);
        Frames(2);
        launcher = &Component<MWCWeddingFireworks>("Fireworks");
    }
    void Launch() {
        Component<MWClickableObject>("Fireworks").SimulatePointerDown({0, 0});
        Frames(1);
    }
    // Find also reaches objects that are switched off, which the tests rely on while the rocket is
    // hidden.
    Vec3 Rocket() { return Find("Fireworks/Rocket").GetTransform().LocalPosition(); }
    MWCWeddingFireworks* launcher = nullptr;
};

TEST_F(WeddingFireworks, ATapSendsTheRocketUpLeaningLeftAndTheLauncherIsReadyHalfAMinuteLater) {
    Launch();
    EXPECT_FALSE(launcher->Ready());
    EXPECT_FALSE(Find("Fireworks").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(Find("Fireworks/Button").GetTransform().LocalPosition().y, MWCWeddingFireworks::ButtonDown, 1e-4f);
    // At 0.3 seconds the rocket is looked at in flight. Its rotation of 20 degrees turns "up" into
    // about (-0.34, 0.94), so x can only fall from 0.5.
    RunFor(0.3f);
    EXPECT_LE(Rocket().x, 0.5f); // turned counter-clockwise: it drifts to the left
    RunFor(0.5f);
    EXPECT_FALSE(Find("Fireworks/Rocket").ActiveSelf());
    // The burst is placed at the height where the rocket ended, topLimit 4, at the latest 0.8
    // seconds after the tap.
    EXPECT_NEAR(Find("Fireworks/Burst").GetTransform().LocalPosition().y, 4, 1e-4f);
    // The show as a whole must be over about 30.8 seconds after the tap, with the rocket visible
    // at its resting height of 0.8 and the button up again.
    RunFor(30);
    EXPECT_TRUE(launcher->Ready());
    EXPECT_TRUE(Find("Fireworks/Rocket").ActiveSelf());
    EXPECT_NEAR(Rocket().y, 0.8f, 1e-4f);
    EXPECT_NEAR(Find("Fireworks/Button").GetTransform().LocalPosition().y, MWCWeddingFireworks::ButtonUp, 1e-4f);
}

// The launcher's collider is off for half a minute after a tap: a save meanwhile would keep it off for good.
TEST_F(WeddingFireworks, ASaveDuringTheShowLeavesTheLauncherReady) {
    Launch();
    // After a second the rocket has already burst and is hidden, so the save has to show it again
    // as well as put it back.
    RunFor(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // No frame runs after the save, so the launcher must be reset within the call, before its
    // state is written.
    EXPECT_TRUE(launcher->Ready());
    EXPECT_TRUE(Find("Fireworks").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Find("Fireworks/Rocket").ActiveSelf());
    EXPECT_NEAR(Rocket().y, 0.8f, 1e-4f);
    RunFor(30);
    Launch();
    EXPECT_FALSE(launcher->Ready()); // the reset the save called off does not end the next show early
}

} // namespace
} // namespace Mirrowen::Locations::Testing
