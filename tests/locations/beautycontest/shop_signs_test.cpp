// The entrance's shop signs and its radio: the flower sign's colours, the make-up sign's swings and sparkles, the
// salon sign's three shows in turn, and a looping tune switched by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/beautycontest/entrance/boombox.hpp"
#include "locations/beautycontest/entrance/shop_signs.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The deaf sign has neither collider nor clickable part, so it shows what a sign does without
// taps. The one-angle sign has a single rotation and no right sparkle. The second blade mirrors
// the first, at -10 against 10. The signs stand at least 2.5 apart with tap areas of 1.5, so a tap
// reaches one of them.
constexpr const char* Signs = R"(
- name: Flower sign
  at: [-5, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestFlowerShopLogo: {fadeTime: 0.3, flowerColors: ["#F3A0AE", "#F7C948", "#93CFEA"], itemsToChange: [./Flower]}
  children: [{name: Flower, SpriteRenderer: {sprite: "emoji:🌼"}}]
- name: Deaf flower sign
  at: [-5, 2.5]
  MWCBeautyContestFlowerShopLogo: {fadeTime: 0.3, flowerColors: ["#F7C948"], itemsToChange: [./Flower]}
  children: [{name: Flower, SpriteRenderer: {sprite: "emoji:🌼"}}]
- name: Lipstick sign
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestMakeupStoreLogo: {rotations: [0, 15, -15], timeBetweenSteps: 0.02, objectToAnimate: ./Lipstick, psInstLeft: ./Left, psInstRight: ./Right}
  children:
    - {name: Lipstick}
    - {name: Left, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 2}}
    - {name: Right, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 2}}
- name: One-angle sign
  at: [-2, 2.5]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestMakeupStoreLogo: {rotations: [20], timeBetweenSteps: 0.02, objectToAnimate: ./Lipstick, psInstLeft: ./Left}
  children:
    - {name: Lipstick}
    - {name: Left, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 2}}
- name: Salon sign
  at: [1, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestSalonLogo:
    sequenceOne: {items: [./Face, ./Page 1, ./Page 2], totalIterations: 1, timeBetweenStates: 0.2}
    sequenceTwo: {rotationDurationNormalizerValue: 0.01, timeBetweenStates: 0.3, items: [./Blade 1, ./Blade 2], defaultRotation: 10, closedRotation: 5, openRotation: 30, totalIterations: 1}
    sequenceThree: {psInst: ./Sparkles, totalIterations: 2, timeBetweenIterations: 0.3}
  children:
    - {name: Face}
    - {name: Page 1, active: false}
    - {name: Page 2, active: false}
    - {name: Blade 1, rotation: 10}
    - {name: Blade 2, rotation: -10}
    - {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 0.2}}
- name: Radio
  use: toys/tappable
  at: [4, 0]
  with: {picture: "emoji:📻"}
  MWCBeautyContestPlaySoundLoopOnClick: {sound: sounds/music_loop}
- name: Playing radio
  use: toys/tappable
  at: [4, 2.5]
  with: {picture: "emoji:📻"}
  MWCBeautyContestPlaySoundLoopOnClick: {sound: sounds/music_loop, playOnAwake: true}
)";

class ShopSignsTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Signs);
        Frames(1);
    }
    Color Tint(const std::string& flower) { return Component<Engine::SpriteRenderer>(flower).GetColor(); }
    // Allows 0.01 in each channel, since a fade ends on a computed colour. Alpha is left out of
    // the comparison.
    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
    }
    // Answers false both for an effect at rest and for one that has no particle system, so a test
    // need not tell these apart.
    bool Sparkling(const std::string& path) {
        const Ref<Engine::ParticleSystem> ps =
            Component<Extensions::MWEInstantiateParticleSystem>(path).ParticleSystem();
        return ps && ps->IsPlaying();
    }
    // Turns the engine's angle into a signed one, so that a blade or lipstick turned to 345
    // degrees can be compared with -15.
    float Angle(const std::string& path) {
        return MWCBeautyContestSalonLogo::InspectorAngle(Named(path).GetTransform().EulerAngles().z);
    }
};

TEST_F(ShopSignsTest, TheFlowerSignFadesToItsFirstColourThenTheNextAtEachTapAndIgnoresTapsWhileFading) {
    auto& sign = Component<MWCBeautyContestFlowerShopLogo>("Flower sign");
    // Taken from the sign as it was read from the scene, so the expected colours follow the scene
    // text if that changes.
    const std::vector<Color> colours = sign.flowerColors;
    // Longer than the fade of 0.3 s. No tap has been made yet: the first fade begins by itself.
    RunFor(0.35f);
    EXPECT_TRUE(Near(Tint("Flower sign/Flower"), colours[0]));
    EXPECT_TRUE(Near(Tint("Deaf flower sign/Flower"), colours[1]))
        << "a sign nobody can tap still fades to its first colour, the yellow";
    // Three colours, so after index 2 comes 0. The fourth step shows that the round goes on after
    // the wrap.
    const int expected[] = {1, 2, 0, 1};
    for (int index : expected) {
        Tap({-5, 0});
        // If this tap counted too, the first step would give index 2 instead of 1.
        Tap({-5, 0}); // within the fade
        // The index moves at the tap, while the picture reaches that colour only when the fade is
        // over.
        EXPECT_EQ(sign.currentColorIndex, index);
        RunFor(0.35f);
        EXPECT_TRUE(Near(Tint("Flower sign/Flower"), colours[index])) << index;
        EXPECT_FALSE(sign.isFading);
    }
}

TEST_F(ShopSignsTest, TheLipstickSwingsLeftAndRightWithASparkleAtEachSideThenRestsBeforeTheNextTap) {
    auto& sign = Component<MWCBeautyContestMakeupStoreLogo>("Lipstick sign");
    Tap({-2, 0});
    EXPECT_TRUE(sign.isAnimating);
    // The lipstick reaches 15 degrees with the left sparkle, then -15 with the right one, then rests at 0.
    bool leftFirst = false, rightAfter = false;
    // The count of frames is a limit, so that a show which does not end fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 120 && sign.isAnimating; ++i) {
        Frames(1);
        // The left sparkle must have been seen alone before the right one counts. The left one
        // lasts 2 s and may still be playing when the right one starts, so the second condition
        // does not ask for it to be over.
        if (Sparkling("Lipstick sign/Left") && !Sparkling("Lipstick sign/Right"))
            leftFirst = true;
        if (leftFirst && Sparkling("Lipstick sign/Right"))
            rightAfter = true;
        // The sixth frame, early in the swing. The show has to run to its end as if this tap had
        // not been made.
        if (i == 5)
            Tap({-2, 0}); // during the show
    }
    EXPECT_TRUE(leftFirst);
    EXPECT_TRUE(rightAfter);
    EXPECT_FALSE(sign.isAnimating);
    // Index 0 is the resting angle, the first in the list. A show that has ended leaves both the
    // index and the lipstick there.
    EXPECT_EQ(sign.rotationIndex, 0);
    EXPECT_NEAR(Angle("Lipstick sign/Lipstick"), 0, 0.5f);
    Tap({-2, 0});
    EXPECT_EQ(sign.rotationIndex, 1) << "at rest, it takes the next tap";
}

TEST_F(ShopSignsTest, ALipstickWithOneAngleSwingsToItAndEndsWithoutASparkle) {
    auto& sign = Component<MWCBeautyContestMakeupStoreLogo>("One-angle sign");
    Tap({-2, 2.5f});
    // The single angle is also the last one, so the lipstick stays at 20 instead of returning to
    // 0. There is no side to sparkle at, and the sign has no right effect bound.
    RunFor(1);
    EXPECT_FALSE(sign.isAnimating);
    EXPECT_NEAR(Angle("One-angle sign/Lipstick"), 20, 0.5f);
    EXPECT_FALSE(Sparkling("One-angle sign/Left"));
}

TEST_F(ShopSignsTest, TheSalonSignPlaysItsFlipBookThenItsScissorsThenItsSparklesAndRoundAgain) {
    auto& sign = Component<MWCBeautyContestSalonLogo>("Salon sign");
    Tap({1, 0});
    // The counter names the show now playing: 0 the flip-book, 1 the scissors, 2 the sparkles. The
    // face gives way to the first page within the tap itself.
    EXPECT_EQ(sign.sequenceCounter, 0);
    EXPECT_FALSE(Named("Salon sign/Face").ActiveSelf());
    EXPECT_TRUE(Named("Salon sign/Page 1").ActiveSelf());
    Tap({1, 0}); // during the flip-book
    EXPECT_EQ(sign.sequenceCounter, 0);
    // Two steps of 0.2 s make 0.4 s, so by now both pages have had their turn and the face is
    // back.
    RunFor(0.5f);
    EXPECT_TRUE(Named("Salon sign/Face").ActiveSelf());
    EXPECT_FALSE(Named("Salon sign/Page 2").ActiveSelf());
    EXPECT_FALSE(sign.isPlaying);

    Tap({1, 0});
    EXPECT_EQ(sign.sequenceCounter, 1);
    // Opening from 10 to 30 degrees at 0.01 s a degree takes 0.2 s. The check comes just after
    // that, within the pause of 0.3 s that holds the blades open.
    RunFor(0.22f);
    EXPECT_NEAR(Angle("Salon sign/Blade 1"), 30, 1);
    EXPECT_NEAR(Angle("Salon sign/Blade 2"), -30, 1);
    // Ample time for the closing, the return to the default angle of 10 and the pauses between
    // them.
    RunFor(2);
    EXPECT_NEAR(Angle("Salon sign/Blade 1"), 10, 0.5f);
    EXPECT_NEAR(Angle("Salon sign/Blade 2"), -10, 0.5f);
    EXPECT_FALSE(sign.isPlaying);

    Tap({1, 0});
    EXPECT_EQ(sign.sequenceCounter, 2);
    EXPECT_TRUE(Sparkling("Salon sign/Sparkles"));
    // Two rounds of 0.3 s make 0.6 s, after which the sign takes taps again.
    RunFor(0.7f);
    EXPECT_FALSE(sign.isPlaying);
    Tap({1, 0});
    EXPECT_EQ(sign.sequenceCounter, 0) << "the fourth tap plays the flip-book again";
}

TEST_F(ShopSignsTest, ScissorsWithoutPassesGoStraightBackTakingTwiceTheirTime) {
    auto& sign = Component<MWCBeautyContestSalonLogo>("Salon sign");
    sign.sequenceTwo.totalIterations = 0;
    // Puts the blade 30 degrees away from its default of 10, so there is a way back whose time can
    // be measured. Left at 10 it would have nothing to travel.
    Named("Salon sign/Blade 1").GetTransform().SetEulerAngles({0, 0, 40});
    // Calling the scissors directly goes round the tap, which would otherwise mark the sign as
    // playing. The test needs the mark set in order to see it cleared.
    sign.isPlaying = true;
    sign.StartSequenceTwo(); // 0.01 s a degree over 30 degrees, doubled, and a pause of 0.3 s
    // Past the single time of 0.3 s but short of the doubled 0.6 s, so the blade must still be on
    // its way.
    RunFor(0.4f);
    EXPECT_GT(Angle("Salon sign/Blade 1"), 10.5f) << "not there after the single time";
    // Now 0.65 s in all: the blade has arrived, but the closing pause lasts until 0.9 s and the
    // sign still counts as playing.
    RunFor(0.25f);
    EXPECT_NEAR(Angle("Salon sign/Blade 1"), 10, 0.5f);
    EXPECT_TRUE(sign.isPlaying);
    // At 0.95 s the pause is over too.
    RunFor(0.3f);
    EXPECT_FALSE(sign.isPlaying);
}

TEST_F(ShopSignsTest, TheSignAngleKeepsItsSignAndTakesMoreThanHalfATurnTheOtherWay) {
    // 350 is more than half a turn, so it becomes 350 - 360 = -10, and 190 becomes -170. Whole
    // turns drop out first: 540 leaves 180, which is exactly half a turn and keeps its sign, and
    // 720 leaves 0. A negative angle within half a turn, such as -90, stays as it is.
    const struct { float in, out; } cases[] = {{350, -10}, {540, 180}, {-90, -90}, {720, 0}, {190, -170}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MWCBeautyContestSalonLogo::InspectorAngle(c.in), c.out) << c.in;
}

TEST_F(ShopSignsTest, TheRadioTunesOnAndOffAndOneThatStartsPlayingStopsAtTheFirstTap) {
    auto& radio = Component<MWCBeautyContestPlaySoundLoopOnClick>("Radio");
    auto& playing = Component<MWCBeautyContestPlaySoundLoopOnClick>("Playing radio");
    // Ends the test if no audio source was made, because the lines below reach through it.
    ASSERT_TRUE(radio.soundAC);
    EXPECT_FALSE(radio.soundAC->IsPlaying());
    EXPECT_TRUE(playing.soundAC->IsPlaying());
    EXPECT_TRUE(radio.soundAC->Loop());
    Tap({4, 0});
    EXPECT_TRUE(radio.soundAC->IsPlaying());
    Tap({4, 0});
    EXPECT_FALSE(radio.soundAC->IsPlaying());
    // This one was playing from the start, so its first tap has to stop it. A radio that only
    // counted its taps would start it again.
    Tap({4, 2.5f});
    EXPECT_FALSE(playing.soundAC->IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
