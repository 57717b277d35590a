// The mall's sounds: a seat that chatters while someone sits in it (silent while its check object is active, and
// never with no clips), a switch that turns chosen things down and up again, and a surface that sounds when
// something lands on it.
#include <gtest/gtest.h>

#include "core/physics/mw_placement_collider.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/scripted_draws.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/mall/arcade_fixture.hpp"
#include "locations/mall/shared/landing_sound.hpp"
#include "locations/mall/shared/sound_switch.hpp"
#include "locations/mall/third_floor/rocking_ride.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The lamp starts inactive, so the seat is free to chatter unless a test switches the lamp on. The
// teddy carries the seat's own socket tag, which lets the seat accept it, and every pause falls
// between the 1 and 2 s given as delays.
constexpr const char* Ride = R"(
- {name: Lamp, active: false}
- name: Seat
  use: toys/socket
  at: [0, -1]
  with: {id: 73460, tag: Mall\RideSeat, size: [1.6, 1.6], sound: null}
  MWCMallReceiveSound: {socket: ".#MWSocket", delays: [1, 2], distance: [1, 6], check: /Lamp}
- {name: Teddy, use: toys/draggable, at: [-4, -3.4], with: {id: 73461, picture: "emoji:🧸", tags: [{socketTag: {name: Mall\RideSeat}}]}}
)";

class RideTest : public ArcadeTest {
protected:
    // The clips go in after the room is loaded but before its first frames run. The order matters:
    // clips handed over later leave the seat silent, as the last ride test shows.
    void Start(bool withClips) {
        LoadRoom(Ride);
        if (withClips)
            Component<MWCMallReceiveSound>("Seat").sounds = {chatter};
        Frames(2);
    }
    // Puts the teddy in through the socket itself, with no drag, and passes on whether the seat
    // took it. Tests assert the result, since a refused teddy would make the silence checks pass
    // for nothing.
    bool Seat() { return Component<MWSocket>("Seat").Receive(Thing("Teddy")); }
    void Leave() { Component<MWSocket>("Seat").Remove(Thing("Teddy")); }

    Ref<Engine::AudioClip> chatter = Clip("chatter");
};

TEST_F(RideTest, ARiderStartsAStringOfClipsEachAfterItsPauseUntilItLeaves) {
    Start(true);
    // The pauses are 1.5 s and 1.2 s, counted from the teddy's arrival at the end of its short way in.
    Engine::ScriptDraws({1.5, 0, 1.2, 0});
    ASSERT_TRUE(Seat());
    // Just short of the 1.5 s pause; the next 0.9 s carry the clock to 2.3 s, past the pause and
    // the teddy's way in.
    RunFor(1.4f);
    EXPECT_FALSE(Playing(chatter)) << "the first pause is drawn from the delays";
    RunFor(0.9f);
    EXPECT_TRUE(Playing(chatter));
    RunFor(1.f); // the first clip has ended, the second pause passed
    EXPECT_TRUE(Playing(chatter)) << "the next clip follows";
    // All four scripted numbers are used, so a second pause was drawn after the first clip.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    Leave();
    // Longer than the longest pause of 2 s, so a clip still waiting would have been heard.
    RunFor(5.f);
    EXPECT_FALSE(Playing(chatter)) << "no clip after the rider left";
}

TEST_F(RideTest, ASeatIsSilentWhileItsCheckIsActiveOrWithoutClips) {
    Start(true);
    Named("Lamp").SetActive(true);
    ASSERT_TRUE(Seat());
    // A pause lasts 2 s at most, so a seat that was going to chatter would have begun by now.
    RunFor(3.f);
    EXPECT_FALSE(Playing(chatter));
}

TEST_F(RideTest, ASeatWithoutClipsNeverListens) {
    Start(false);
    ASSERT_TRUE(Seat());
    // The clips arrive once the teddy is seated, so the silence comes from how the seat started
    // and not from an empty list.
    Component<MWCMallReceiveSound>("Seat").sounds = {chatter};
    RunFor(3.f);
    EXPECT_FALSE(Playing(chatter));
}

// The switch starts blocked, so the machine's active sources are damped without a tap.
constexpr const char* Switch = R"(
- name: Switch
  use: toys/tappable
  at: [-4, 0]
  with: {picture: "emoji:🔇"}
  MWCMallSoundBlock: {clickable: ".#MWClickableObject", checkobjects: [{_target: /Machine}], isBlocked: true}
- name: Machine
  children:
    - {name: Hum, AudioSource: {volume: 0.8}}
    - {name: Bell, AudioSource: {volume: 0.4}}
    - {name: Sleeping, active: false, AudioSource: {volume: 1}}
)";

class SoundSwitchTest : public ArcadeTest {
protected:
    float Volume(const char* name) { return Component<Engine::AudioSource>(name).Volume(); }
};

TEST_F(SoundSwitchTest, ATapRestoresTheDampedSourcesAndTheNextDampsThemAgain) {
    Room(Switch);
    // Damping leaves a quarter of the volume: 0.8 becomes 0.2 and 0.4 becomes 0.1.
    EXPECT_FLOAT_EQ(Volume("Hum"), 0.2f) << "damped from the start";
    EXPECT_FLOAT_EQ(Volume("Bell"), 0.1f);
    EXPECT_FLOAT_EQ(Volume("Sleeping"), 1.f) << "an inactive source is left alone";
    Tap({-4, 0});
    EXPECT_FLOAT_EQ(Volume("Hum"), 0.8f);
    EXPECT_FLOAT_EQ(Volume("Bell"), 0.4f);
    // Woken while the sound is restored, so the next damping finds this source too and takes it
    // from 1 to 0.25.
    Named("Machine/Sleeping").SetActive(true);
    Tap({-4, 0});
    EXPECT_FLOAT_EQ(Volume("Hum"), 0.2f) << "measured from the restored volume";
    EXPECT_FLOAT_EQ(Volume("Sleeping"), 0.25f);
    auto& block = Component<MWCMallSoundBlock>("Switch");
    // Called directly while already blocked. A second damping would bring the hum from 0.2 down to
    // 0.05.
    block.BlockSounds();
    EXPECT_FLOAT_EQ(Volume("Hum"), 0.2f) << "a damped source is not damped twice";
    EXPECT_EQ(block.Damped(), 3);
}

constexpr const char* Surface = R"(
- name: Trampoline
  at: [0, -1]
  layer: 9
  BoxCollider2D: {size: [3, 0.4]}
  MWPlacementCollider: {}
  MWCMallSoundManager: {is3D: false}
  MWCMallCollision: {}
- {name: Ball, use: toys/draggable, at: [-0.5, 2], with: {id: 73462, picture: "emoji:⚽", size: [0.6, 0.6]}}
)";

TEST_F(SoundSwitchTest, ALandingOnTheSurfacePlaysItsSound) {
    LoadRoom(Surface);
    auto& sound = Component<Extensions::MWCMallSoundManager>("Trampoline");
    // Set before the first frames, as with the ride's clips.
    sound.sound = Clip("thud");
    Frames(2);
    RunFor(0.5f);
    // Silence before the drop is needed, or the last check could pass on a sound that had nothing
    // to do with the landing.
    ASSERT_FALSE(sound.IsPlaying());
    Thing("Ball").BeginDrop();
    RunFor(0.6f);
    // The ball now hangs below the trampoline, so it landed there and not on the floor.
    ASSERT_EQ(Named("Ball").GetTransform().Parent(), &Named("Trampoline").GetTransform());
    EXPECT_TRUE(sound.IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
