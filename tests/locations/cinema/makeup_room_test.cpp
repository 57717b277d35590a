// The make-up room: the table's buttons, the mirror's flickering bulbs and the microphone that speaks in a doll's hand.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/cinema/makeup_room/microphone.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The scene sets up a button, a row of bulbs and a microphone with two dolls to hold it. Taps
// drive the button and the bulbs, while the microphone is put into a doll's right hand through her
// socket and taken out again. The fixture lends the microphone its two voice lists, so the tests
// know which clip must sound at each turn.
constexpr const char* MakeUpRoom = R"(
- name: Button
  at: [-4, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🔴"}
  MWCCinemaButtonPressed: {custom: [1, 1, 0, 1], original: [1, 1, 1, 1]}
- name: Bulbs
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaFlickerLights: {}
  Animator:
    controller:
      name: Bulbs
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5, tracks: []}}
        - {name: Start, clip: {name: Start, length: 0.5, loop: true, tracks: []}}
- name: Microphone
  at: [4, -3.3]
  use: toys/draggable
  with: {id: 30, picture: "emoji:🎤", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}
  MWEVoiceAmp: {instPart: "./Waves#MWEInstantiateParticleSystem"}
  children:
    - {name: Waves, MWEInstantiateParticleSystem: {sprite: "emoji:🎵"}}
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Boy, use: characters/boy, at: [0, -3.4]}
)";

class MakeUpRoomTest : public LocationTest {
protected:
    void SetUp() override {
        Room(MakeUpRoom);
        // Each clip's name carries its list and place, so a failed turn prints, for example, "Boy
        // m1". Both lists are four long, which is what makes the shared count wrap after the
        // fourth turn.
        for (const char* n : {"f0", "f1", "f2", "f3"})
            female.push_back(Clip(n));
        for (const char* n : {"m0", "m1", "m2", "m3"})
            male.push_back(Clip(n));
        mic().femaleVoices = female;
        mic().maleVoices = male;
    }
    MWEVoiceAmp& mic() { return Component<MWEVoiceAmp>("Microphone"); }
    MWSocket& Hand(const char* doll) {
        // The microphone carries the tags of both hands, but the tests always use the right one,
        // so Give and TakeBack act on the same socket.
        return *Component<Extensions::MWECharacterController>(doll).socketData.rightHand;
    }
    // A failed ASSERT in here ends only this helper, not the test that called it. The frames after
    // it let the microphone take note of its new holder before anything is checked.
    void Give(const char* doll) {
        ASSERT_TRUE(Hand(doll).Receive(Thing("Microphone"), false, true));
        Frames(2);
    }
    void TakeBack(const char* doll) {
        Hand(doll).Remove(Thing("Microphone"));
        Frames(1);
    }
    bool Waving() { return mic().instPart->ParticleSystem()->IsEmitting(); }
    // The fixture keeps its own references to the clips it lends out, so a test can name the
    // expected one without asking the microphone.
    std::vector<Ref<Engine::AudioClip>> female, male;
};

TEST_F(MakeUpRoomTest, APressedButtonFlashesItsColourForATenthOfASecond) {
    auto& face = Component<Engine::SpriteRenderer>("Button");
    Tap({-4, 1});
    EXPECT_EQ(face.GetColor(), (Color{1, 1, 0, 1}));
    // The colours come from the scene: custom is yellow and original is white. The 0.15 seconds
    // reach just past the tenth of a second for which the flash lasts.
    RunFor(0.15f);
    EXPECT_EQ(face.GetColor(), Color::White());
}

TEST_F(MakeUpRoomTest, TheFirstTapSetsTheBulbsFlickeringAndTheNextStopsThem) {
    auto& animator = Component<Engine::Animator>("Bulbs");
    Tap({0, 2});
    EXPECT_TRUE(animator.IsInState("Start"));
    Tap({0, 2});
    EXPECT_TRUE(animator.IsInState("Default"));
    // The third tap shows that the bulbs switch back and forth, and do not simply stop for good
    // after the second.
    Tap({0, 2});
    EXPECT_TRUE(animator.IsInState("Start"));
}

// One count for both lists: handed in turn to a girl and a boy, the voices go female 0, male 1, female 2, male 3,
// female 0; each voice stops with the waves when the microphone is taken away.
TEST_F(MakeUpRoomTest, VoicesTakeTurnsByTheHoldersKindAndStopWhenTheMicrophoneIsTakenAway) {
    EXPECT_FALSE(Waving());
    // The boy's first turn tells a shared count from separate ones: with a count for each list he
    // would begin with m0, not m1.
    const std::pair<const char*, Ref<Engine::AudioClip>> turns[] = {
        {"Girl", female[0]}, {"Boy", male[1]}, {"Girl", female[2]}, {"Boy", male[3]}, {"Girl", female[0]}};
    for (const auto& [doll, voice] : turns) {
        Give(doll);
        EXPECT_TRUE(Playing(voice)) << doll << " " << voice->Name();
        EXPECT_TRUE(Waving());
        EXPECT_TRUE(mic().voiceIsPlaying);
        // The same microphone goes from hand to hand, so it must be out of one before the next
        // turn gives it away. The checks that follow also make sure that no holder is remembered.
        TakeBack(doll);
        EXPECT_FALSE(Playing(voice));
        EXPECT_FALSE(Waving());
        EXPECT_FALSE(mic().character);
    }
}

TEST_F(MakeUpRoomTest, ALoopingVoiceRepeatsUntilTakenAwayAndASaveStopsTheWaves) {
    // Set before the microphone is handed over, so that it already holds when the voice starts.
    mic().loopSound = true;
    Give("Girl");
    RunFor(2.5f);
    EXPECT_TRUE(Playing(female[0])) << "a one-second clip still plays after two and a half";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // After the save signal only the waves and the flag are checked; the clip itself is checked
    // once the microphone has been taken back.
    EXPECT_FALSE(Waving());
    EXPECT_FALSE(mic().voiceIsPlaying);
    TakeBack("Girl");
    EXPECT_FALSE(Playing(female[0]));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
