// The hall's sound props under real taps: the radio follows its knob, the tap's water follows its handle (also one
// left open at start), and the microphone plays each of its calls once a round, the last of its list last.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/scripted_draws.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "hall_fixture.hpp"
#include "locations/hospital/hall/microphone.hpp"
#include "locations/hospital/hall/radio.hpp"
#include "locations/hospital/hall/running_water.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A knob of three frames that a tap runs forward and the next runs back; `index` is the frame it rests at.
std::string Knob(int index) {
    return R"(
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Off, ./Half, ./On], frameSpeed: 0.05, index: )" +
           std::to_string(index) + R"(}
)";
}

std::string Frames3(int shown) {
    std::string s = "  children:\n";
    const char* names[] = {"Off", "Half", "On"};
    for (int i = 0; i < 3; ++i)
        s += std::string("    - {name: ") + names[i] + (i == shown ? "}\n" : ", active: false}\n");
    return s;
}

TEST_F(HallTest, TheRadioPlaysWhileItsKnobRestsAtItsEndAndAgainAfterAResume) {
    LoadRoom("- name: Radio\n" + Knob(0) + "  MWCHospitalRadio: {onSprite: ./On}\n" + Frames3(0));
    auto& radio = Component<MWCHospitalRadio>("Radio");
    radio.sound = Clip("music");
    Frames(2);
    EXPECT_FALSE(radio.MusicPlaying()) << "nothing plays it at start";
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(radio.MusicPlaying());
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(radio.MusicPlaying()) << "the knob back at its start";
    Tap({0, 0});
    RunFor(0.3f);
    radio.aud->Stop(); // the pause silenced it
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(radio.MusicPlaying()) << "left on, it plays again after the resume";
}

std::string TapRoom(int handleIndex) {
    return "- name: Tap\n" + Knob(handleIndex) + Frames3(handleIndex).substr(0, Frames3(handleIndex).size()) +
           R"(    - name: Water
      MWCHospitalWater: {}
      Animator:
        controller:
          defaultState: Default
          states:
            - {name: Default, clip: {name: Default, length: 1}}
            - {name: waterflow, clip: {name: waterflow, length: 1, loop: true}}
)";
}

// A handle left at its last frame is a tap left open: the water flows with its sound from the start.
TEST_F(HallTest, WaterLeftRunningFlowsAtStartAndAClosedTapIsStill) {
    const struct {
        int handle;
        bool flows;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& c : cases) {
        LoadRoom(TapRoom(c.handle));
        auto& water = Component<MWCHospitalWater>("Water");
        water.waterSound = Clip("water");
        Frames(2);
        EXPECT_EQ(water.SoundPlaying(), c.flows) << "handle at " << c.handle;
        EXPECT_EQ(water.anim->StateName(), c.flows ? "waterflow" : "Default") << "handle at " << c.handle;
        Engine::DestroyImmediate(Named("Tap"));
    }
}

TEST_F(HallTest, TheWaterFollowsTheTapsHandle) {
    LoadRoom(TapRoom(0));
    auto& water = Component<MWCHospitalWater>("Water");
    water.waterSound = Clip("water");
    Frames(2);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(water.SoundPlaying());
    EXPECT_EQ(water.anim->StateName(), "waterflow");
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(water.SoundPlaying());
    EXPECT_EQ(water.anim->StateName(), "Default");
}

class MicrophoneTest : public HallTest {
protected:
    void SetUp() override {
        LoadRoom(R"(
- name: Microphone
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  AudioSource: {playOnAwake: false}
  MWCHospitalMicrophone: {_microphoneOpenState: ./Idle, _microphoneClosedState: ./Speaking, _microphoneClickableObject: ".#MWClickableObject", _microphoneAudioSource: ".#AudioSource"}
  children: [{name: Idle}, {name: Speaking, active: false}]
)");
        mic = &Component<MWCHospitalMicrophone>("Microphone");
        mic->_microphoneSounds = {a, b, c};
        Frames(2);
    }
    Ref<Engine::AudioClip> Playing() {
        const auto& source = *Named("Microphone").Get<Engine::AudioSource>();
        return source.IsPlaying() ? source.Clip() : nullptr;
    }
    bool Speaking() { return Named("Speaking").ActiveSelf() && !Named("Idle").ActiveSelf(); }
    Ref<Engine::AudioClip> a = Clip("A"), b = Clip("B"), c = Clip("C");
    MWCHospitalMicrophone* mic = nullptr;
};

// With A, B and C, a round plays A or B first, the other second and C last; the next round starts from the order
// played.
TEST_F(MicrophoneTest, EachCallOnceARoundTheLastOfTheListLast) {
    Engine::ScriptDraws({1, 0, 1, 0});
    std::vector<Ref<Engine::AudioClip>> heard;
    for (int i = 0; i < 6; ++i) {
        Tap({0, 0});
        heard.push_back(Playing());
        EXPECT_TRUE(Speaking()) << i;
        RunFor(1.1f);
        EXPECT_FALSE(Speaking()) << "silent again when the call ends, " << i;
    }
    EXPECT_EQ(heard, (std::vector<Ref<Engine::AudioClip>>{b, a, c, a, b, c}));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(MicrophoneTest, ATapDuringACallEndsItAndTheNextTapPlaysTheNext) {
    Engine::ScriptDraws({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Playing(), a);
    RunFor(0.3f);
    Tap({0, 0});
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_FALSE(Speaking());
    Tap({0, 0});
    EXPECT_EQ(Playing(), b);
    EXPECT_TRUE(Speaking());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
