// The nap room under real touches: the little beds, the alarm clock, the radio that keeps its beds awake, and the
// doll cradle that creaks while it is rocked.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/nap_room/alarm_clock.hpp"
#include "locations/preschool/nap_room/doll_cradle.hpp"
#include "locations/preschool/nap_room/radio.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

class NapRoomTest : public LocationTest {
protected:
    NapRoomTest() { WakePoses(); }
    MWECharacterController& Child(const char* name) { return Component<MWECharacterController>(name); }
    static bool Asleep(MWECharacterController& c) { return !c.visualData.AreEyesOpen() && c.EyesLocked(); }
    static bool Awake(MWECharacterController& c) { return c.visualData.AreEyesOpen(); }
    void LayIn(const char* child, const char* bed) { ASSERT_TRUE(Component<MWSocket>(bed).Receive(Thing(child))); }
    void TakeOut(const char* child, const char* bed) { ASSERT_TRUE(Component<MWSocket>(bed).Remove(Thing(child))); }
};

constexpr const char* bedAndGirl = R"(
- {name: Bed, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3, 1]},
   MWCPreschoolBedFixer: {}, MWCPreschoolDiscardHatWhenSleeping: {}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
- {name: Sun hat, use: wearables/hat, at: [-5, -3.4], with: {name: Sun hat, picture: "emoji:👒"}, MWIdentifier: {ID: 12}}
)";

TEST_F(NapRoomTest, AChildLaidInDropsHerHatSleepsAMomentLaterAndWakesWhenTakenOut) {
    Room(bedAndGirl);
    RunFor(0.2f); // the bed binds to its socket a moment after it starts
    auto& girl = Child("Girl");
    ASSERT_TRUE(girl.socketData.hat->Receive(Thing("Sun hat")));
    LayIn("Girl", "Bed");
    EXPECT_FALSE(girl.socketData.hat->Contains(Thing("Sun hat"))) << "nobody sleeps in a hat";
    RunFor(0.05f);
    EXPECT_FALSE(girl.EyesLocked()) << "not asleep yet";
    RunFor(0.1f);
    EXPECT_TRUE(Asleep(girl));
    TakeOut("Girl", "Bed");
    EXPECT_TRUE(Awake(girl));
}

// A clock of three pictures over the bed, ringing 0.1 s a picture.
constexpr const char* clockRoom = R"(
- {name: Bed, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3, 1]}BEDFIXER}
- name: Clock
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:⏰"}
  MWCPreschoolBedroomClock: {frames: ["emoji:⏰", "emoji:🔔", "emoji:🛎️"], animationSpeed: 0.1, bedSocket: /Bed}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
)";

std::string ClockRoom(bool withFixer) {
    std::string s = clockRoom;
    s.replace(s.find("BEDFIXER"), 8, withFixer ? ", MWCPreschoolBedFixer: {}" : "");
    return s;
}

TEST_F(NapRoomTest, TheClockRingsThreeTimesThroughItsPicturesAndTakesNoTapMeanwhile) {
    Room(ClockRoom(true));
    RunFor(0.2f);
    auto& clock = Component<MWCPreschoolBedroomClock>("Clock");
    auto& face = Component<Engine::SpriteRenderer>("Clock");
    const Ref<Engine::Sprite> quiet = face.GetSprite();
    Tap({4, 2});
    EXPECT_TRUE(clock.IsOn());
    RunFor(0.6f);
    EXPECT_TRUE(clock.IsOn()) << "three rounds of three pictures take about 0.9 s";
    Tap({4, 2}); // ignored while it rings
    RunFor(0.5f);
    EXPECT_FALSE(clock.IsOn());
    EXPECT_EQ(face.GetSprite().Get(), quiet.Get()) << "quiet again on its first picture";
}

TEST_F(NapRoomTest, TheClockBlinksTheSleeperAwakeAndSheDozesOffAgain) {
    Room(ClockRoom(true));
    RunFor(0.2f);
    auto& girl = Child("Girl");
    LayIn("Girl", "Bed");
    RunFor(0.2f);
    ASSERT_TRUE(Asleep(girl));
    Tap({4, 2});
    RunFor(0.35f);
    EXPECT_TRUE(Awake(girl)) << "she opens her eyes 0.3 s after the ring";
    RunFor(0.25f);
    EXPECT_FALSE(Awake(girl)) << "and blinks";
    // 0.3 + 0.2 + 4 x 0.2 s of blinking, 1 s awake, five seconds of dozing off.
    RunFor(0.6f + 1.0f + 5.0f);
    EXPECT_TRUE(Asleep(girl));
}

TEST_F(NapRoomTest, TakingTheChildOutStopsTheBlinkingWithTheEyesAsTheyWere) {
    // Without a bed that opens her eyes she keeps them shut, caught in a blink; the ringing goes on.
    Room(ClockRoom(false));
    RunFor(0.2f);
    auto& girl = Child("Girl");
    LayIn("Girl", "Bed");
    Tap({4, 2});
    RunFor(0.6f); // in her first blink: eyes shut
    ASSERT_FALSE(Awake(girl));
    TakeOut("Girl", "Bed");
    RunFor(6.f);
    EXPECT_FALSE(Awake(girl)) << "nothing opens them again";
    // An empty bed: the clock rings, and nobody blinks.
    auto& clock = Component<MWCPreschoolBedroomClock>("Clock");
    Tap({4, 2});
    EXPECT_TRUE(clock.IsOn());
    RunFor(1.f);
    EXPECT_FALSE(Awake(girl));
}

TEST_F(NapRoomTest, TakenOutWhileDozingABedThatWakesOpensHerEyesForGood) {
    Room(ClockRoom(true));
    RunFor(0.2f);
    auto& girl = Child("Girl");
    LayIn("Girl", "Bed");
    RunFor(0.2f);
    Tap({4, 2});
    RunFor(2.5f); // dozing off
    TakeOut("Girl", "Bed");
    EXPECT_TRUE(Awake(girl));
    RunFor(6.f);
    EXPECT_TRUE(Awake(girl)) << "the dozing stopped with her out of bed";
}

// Two stations with music and a silent one; the second bed is both the radio's and a bed that sends to sleep.
constexpr const char* radioRoom = R"(
- {name: Bed A, at: [-4, 0], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3, 1]}}
- {name: Bed B, at: [0, 0], use: toys/socket, with: {id: 13, tag: Default\CharSleepAreaLeft, size: [3, 1]}, MWCPreschoolBedFixer: {}}
- name: Radio
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolClickRadio: {audios: [STATIONS], currentSound: 0, ps: "./Notes#MWEInstantiateParticleSystem", bedSockets: [/Bed A, /Bed B]}
  children:
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵", rate: 2}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
- {name: Boy, use: characters/boy, at: [-5, -3.4], MWIdentifier: {ID: 12}}
)";

class NapRadioTest : public NapRoomTest {
protected:
    void RadioRoom(const char* stations) {
        std::string s = radioRoom;
        s.replace(s.find("STATIONS"), 8, stations);
        Room(s);
        RunFor(0.2f);
    }
};

TEST_F(NapRadioTest, FirstStationStartsSilentAndEachTapTunesTheNextWrappingRound) {
    RadioRoom("sounds/tape_music, sounds/music_loop, null");
    auto& radio = Component<MWCPreschoolClickRadio>("Radio");
    EXPECT_FALSE(radio.Audible(0)) << "a radio set to its first station starts silent";
    EXPECT_TRUE(radio.Runs(0) && radio.Runs(1)) << "every station runs, silent or not";
    Tap({4, 2});
    EXPECT_FALSE(radio.Audible(0));
    EXPECT_TRUE(radio.Audible(1));
    Tap({4, 2}); // the silent station
    EXPECT_FALSE(radio.Audible(1));
    EXPECT_EQ(radio.currentSound, 2);
    Tap({4, 2});
    EXPECT_EQ(radio.currentSound, 0) << "past the last station it wraps to the first";
    EXPECT_TRUE(radio.Audible(0));
}

TEST_F(NapRadioTest, MusicWakesTheRadiosBedsAndSilenceSendsThemBackToSleep) {
    RadioRoom("sounds/tape_music, sounds/music_loop, null");
    auto& girl = Child("Girl");
    auto& boy = Child("Boy");
    LayIn("Girl", "Bed B");
    RunFor(0.2f);
    ASSERT_TRUE(Asleep(girl));
    Tap({4, 2}); // music
    EXPECT_TRUE(Awake(girl));
    Tap({4, 2}); // silence
    EXPECT_TRUE(Asleep(girl));
    LayIn("Boy", "Bed A");
    Frames(2);
    EXPECT_FALSE(Awake(boy)) << "laid in while the radio is silent, nobody wakes him";
}

TEST_F(NapRadioTest, AChildLaidInWhileMusicPlaysWakesAtOnceOncePerBed) {
    RadioRoom("sounds/tape_music, sounds/music_loop, null");
    auto& girl = Child("Girl");
    auto& boy = Child("Boy");
    Tap({4, 2});
    Tap({4, 2});
    Tap({4, 2}); // from the silent station back round to music, subscribing the beds again
    Tap({4, 2}); // and on to the next music: the beds are told only once
    boy.visualData.CloseEyes();
    boy.CloseCharacterEyes(true);
    LayIn("Boy", "Bed A");
    EXPECT_TRUE(Awake(boy)) << "woken at once";
    // The second bed wakes her too, and sends her to sleep a moment later.
    LayIn("Girl", "Bed B");
    EXPECT_TRUE(Awake(girl));
    RunFor(0.15f);
    EXPECT_TRUE(Asleep(girl));
}

TEST_F(NapRoomTest, TheCradleCreaksWhileRockedPausesWhileTheFingerRestsAndStopsWhenLifted) {
    Room(R"(
- name: Cradle
  at: [2, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolDollCradle: {sound: sounds/cradle_click}
)");
    auto& cradle = Component<MWCPreschoolDollCradle>("Cradle");
    const Ref<Engine::AudioClip> creak = cradle.sound;
    Press({2, 1});
    DragTo({2.5f, 1});
    EXPECT_TRUE(cradle.Creaking());
    Frames(3);
    EXPECT_FALSE(cradle.Creaking()) << "the finger rests";
    DragTo({1.5f, 1});
    EXPECT_TRUE(cradle.Creaking()) << "and rocks again";
    Release();
    EXPECT_FALSE(cradle.Creaking());
    EXPECT_FALSE(Playing(creak)) << "stopped, not paused";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
