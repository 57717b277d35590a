// The underwater world's creatures under real taps: the fish's passes and dash, the mermaid's songs, the crab and
// the snail going away and back, an anemone and a coral that cannot be pressed while busy, and the totems' glow.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/beach/underwater/anemone.hpp"
#include "locations/beach/underwater/coral.hpp"
#include "locations/beach/underwater/crab.hpp"
#include "locations/beach/underwater/fish.hpp"
#include "locations/beach/underwater/mermaid.hpp"
#include "locations/beach/underwater/snail.hpp"
#include "locations/beach/underwater/totems.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Every test loads its creatures alone with hand-picked speeds and times, lets a computed time
// pass and compares positions, scales, animator states or colours with the sum worked out
// beforehand. The waits add up within a test, so a changed wait shifts each check after it.
// Creatures that are busy are tapped as well, to show that the press is ignored or, for the fish,
// that it reuses what it has. The animated scenes declare bare states or plain child pictures,
// which keeps the outcome down to the components under test.
class Underwater : public LocationTest {
protected:
    // A local x, which the fish test also uses as the point to tap. That works because the fish is
    // a root of its scene; under a moved parent the finger would miss.
    float X(const char* path) { return Find(path).GetTransform().LocalPosition().x; }
    std::string State(const char* path) { return Find(path).Get<Engine::Animator>()->StateName(); }
};

TEST_F(Underwater, AFishPausesAtASideThenCrossesAndATapMakesItPuffAndDartAhead) {
    // A speed of 2, a pass at height 1 after a pause of 3 s, and the pass back after a pause of 2 s.
    Engine::ScriptDraws({2, 1, 3, 1, 2});
    // The draws are queued before loading, so the fish's first draw already comes from the list.
    // The pauses of 3 and 2 lie in its range of 2 to 4 s, and top and bottom are both 1, so no
    // other height is possible.
    LoadScene(R"(
- name: Fish
  layer: 8
  BoxCollider2D: {size: [1, 0.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeachFish: {startTime: 2, endTime: 4, leftPosition: -5, rightPosition: 5, topPosition: 1, bottomPosition: 1, ps: templates/beach/fish_bubbles}
  children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🐟"}}]
)");
    RunFor(2.9f);
    EXPECT_FLOAT_EQ(X("Fish"), -5) << "waiting at the left side";
    EXPECT_FLOAT_EQ(Find("Fish").GetTransform().LocalScale().x, -1) << "mirrored to face right";
    // 2.9 + 2.6 = 5.5 s have passed, of which 3 were the pause. The fish has swum for 2.5 s at 2
    // units a second, from -5 to about 0.
    RunFor(2.6f);
    EXPECT_NEAR(X("Fish"), -5 + 2 * 2.5f, 0.2f) << "2 units a second";
    // The crossing of 10 units takes 5 s, so it ends 8 s after the start, and this is 8.1 s.
    RunFor(2.6f);
    EXPECT_FLOAT_EQ(X("Fish"), 5);
    // On arrival the fish has already drawn the height and the pause of the way back, which uses
    // up all five draws.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);

    // The pass back, right to left; a tap then sends it 2 further left at twice the speed.
    RunFor(2.5f);
    // The pause of 2 s ended about 10 s after the start and it is now 10.6 s, so the fish has come
    // some 1.2 units back from 5.
    ASSERT_LT(X("Fish"), 4.5f);
    const float before = X("Fish");
    auto& fish = *Find("Fish").Get<MWCBeachFish>();
    Tap({X("Fish"), 1});
    const float tapped = X("Fish");
    // 2 units at 4 a second take exactly this half second, so the check falls at the end of the
    // dash.
    RunFor(0.5f);
    EXPECT_NEAR(X("Fish"), tapped - 2, 0.15f) << "the dash goes 2 at 4 units a second";
    ASSERT_TRUE(fish.Bubbles());
    EXPECT_TRUE(fish.Bubbles()->GetInChildren<Engine::ParticleSystem>(true)->IsPlaying());
    // The address is kept to compare after the second tap: a fish that made new bubbles for each
    // tap would leave a growing number of them behind.
    const Engine::SceneObject* bubbles = fish.Bubbles().Get();
    // Half a second at the normal 2 units a second adds 1 unit to the 2 of the dash.
    RunFor(0.5f);
    EXPECT_NEAR(X("Fish"), tapped - 2 - 1, 0.15f) << "then on at its own speed";
    Tap({X("Fish"), 1});
    EXPECT_EQ(fish.Bubbles().Get(), bubbles) << "its bubbles are made once";
    EXPECT_LT(before, 5.f);
    // From about 0.7 the second dash leads to -1.3 in 0.5 s, and the remaining 3.7 units take 1.85
    // s. The fish arrives after some 2.35 s, and its next pause lasts 2 s at least, so it is still
    // at the side.
    RunFor(2.6f);
    EXPECT_FLOAT_EQ(X("Fish"), -5) << "it carries on to the left side, and waits there";
}

TEST_F(Underwater, TheMermaidSingsByHerselfOnceOrAtOnceWhenTappedAndNotTwice) {
    const char* mermaid = R"(
- name: Mermaid
  layer: 8
  BoxCollider2D: {size: [1.4, 1.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B], loop: true, circularPlay: true}
  MWCBeachMermaid: {}
  children: [{name: A}, {name: B, active: false}, {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
)";
    LoadScene(mermaid);
    auto& her = *Find("Mermaid").Get<MWCBeachMermaid>();
    RunFor(9.8f);
    EXPECT_FALSE(her.Performing());
    RunFor(0.4f);
    EXPECT_TRUE(her.Performing()) << "by herself, ten seconds after the start";
    // While she sings her collider is off, so a tap finds nothing to press. It has to come back on
    // with the end of the song, or she could not be tapped again.
    EXPECT_FALSE(Find("Mermaid").Get<Engine::Collider2D>()->Enabled());
    RunFor(5);
    EXPECT_FALSE(her.Performing());
    EXPECT_TRUE(Find("Mermaid").Get<Engine::Collider2D>()->Enabled());

    // The first mermaid goes at once, so that Find cannot return her in place of the second one,
    // whose clock starts afresh.
    Engine::DestroyImmediate(Find("Mermaid"));
    LoadScene(mermaid);
    auto& again = *Find("Mermaid").Get<MWCBeachMermaid>();
    RunFor(3);
    Tap({0, 0});
    EXPECT_TRUE(again.Performing()) << "a tap 3 s after the start";
    Tap({0, 0});
    RunFor(5.1f);
    EXPECT_FALSE(again.Performing()) << "the tap during the song did not start another";
    // 3 + 5.1 + 3 = 11.1 s since this mermaid's start, past the ten seconds at which she would
    // have begun by herself had the tap not cancelled it.
    RunFor(3);
    EXPECT_FALSE(again.Performing()) << "the song by herself was called off";
}

TEST_F(Underwater, TheCrabScuttlesLeftAndBackAndTheSnailCrawlsRightAndSleeps) {
    // The states have neither clips nor transitions, so each change of state below, the return to
    // rest included, has to come from the creature's own code.
    LoadScene(R"(
- name: Crab
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCrab: {}
  Animator: {controller: {name: Crab, defaultState: default, states: [{name: default}, {name: crab_left}, {name: crab_right}]}}
- name: Snail
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSnail: {crawlingSound: sounds/rustle}
  Animator: {controller: {name: Snail, defaultState: snail_sleep, states: [{name: snail_sleep}, {name: snail_wake_up}]}}
)");
    Frames(2);
    Tap({2, 0});
    EXPECT_EQ(State("Crab"), "crab_left");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(X("Crab"), 0) << "2 to the left in 0.5 s";
    EXPECT_EQ(State("Crab"), "default");
    // The crab is tapped where it now stands, and from there it goes back to where it began
    // instead of 2 further left.
    Tap({0, 0});
    EXPECT_EQ(State("Crab"), "crab_right");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(X("Crab"), 2);
    EXPECT_EQ(State("Crab"), "default");

    auto& snail = *Find("Snail").Get<MWCSnail>();
    Tap({-3, 0});
    EXPECT_EQ(State("Snail"), "snail_wake_up");
    EXPECT_FLOAT_EQ(Find("Snail").GetTransform().LocalScale().x, -1) << "turned to face the way it goes";
    RunFor(2);
    EXPECT_NEAR(X("Snail"), -2.5f, 0.05f) << "a quarter a second";
    EXPECT_TRUE(snail.Crawling());
    // One unit at a quarter a second takes 4 s, and 2 + 2.1 s is just past that.
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(X("Snail"), -2);
    EXPECT_FALSE(snail.Crawling());
    EXPECT_EQ(State("Snail"), "snail_sleep");
}

TEST_F(Underwater, AShutAnemoneIgnoresPressesAndOpensAgainHearingEachOpeningOnce) {
    LoadScene(R"(
- name: Anemone
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Open, ./Shut], frameSpeed: 0.1}
  MWCBeachAnemone: {}
  children: [{name: Open}, {name: Shut, active: false}]
)");
    auto& anemone = *Find("Anemone").Get<MWCBeachAnemone>();
    auto& frames = *Find("Anemone").Get<Extensions::MWEObjectAnimation>();
    // The second round would show a handler left over from the first, which would then hear the
    // same opening as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap({0, 0});
        RunFor(0.3f);
        EXPECT_TRUE(anemone.Closed());
        EXPECT_TRUE(Find("Anemone/Shut").ActiveSelf());
        Tap({0, 0});
        // About 2.3 s after the first press it is still shut, and after the next 1.5 s it has
        // opened by itself, so the time it stays shut ends between the two.
        RunFor(2);
        EXPECT_TRUE(Find("Anemone/Shut").ActiveSelf()) << "the second press did nothing";
        RunFor(1.5f);
        EXPECT_FALSE(anemone.Closed());
        EXPECT_TRUE(Find("Anemone/Open").ActiveSelf());
        EXPECT_EQ(frames.onStartAnimReached.Count(), 0u) << "no handler is left behind";
    }
}

TEST_F(Underwater, APressedCoralWaitsForItsWiggleAndASaveFindsItPressable) {
    LoadScene(R"(
- name: Coral
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.2, circularPlay: true}
  MWCBeachCoralAnimation: {}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
)");
    auto& coral = *Find("Coral").Get<MWCBeachCoralAnimation>();
    Tap({0, 0});
    EXPECT_FALSE(coral.Pressable());
    RunFor(1);
    EXPECT_TRUE(coral.Pressable()) << "once its frames have played";
    Tap({0, 0});
    ASSERT_FALSE(coral.Pressable());
    // No time passes between the press and this call, so the coral is made pressable by the save
    // hook and not by the end of its wiggle.
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_TRUE(coral.Pressable());
    // The collider is checked beside the flag because a coral stored with it switched off would
    // take no press.
    EXPECT_TRUE(Find("Coral").Get<Engine::Collider2D>()->Enabled());
}

TEST_F(Underwater, TheTotemsGlowOneAtATimeInTurn) {
    LoadScene(R"(
- name: Totems
  MWCUnderwaterTotems: {time: 7}
  children:
    - name: Glows
      children: [{name: G0, SpriteRenderer: {sprite: "emoji:🗿"}}, {name: G1, SpriteRenderer: {sprite: "emoji:🗿"}}, {name: G2, SpriteRenderer: {sprite: "emoji:🗿"}}, {name: G3, SpriteRenderer: {sprite: "emoji:🗿"}}]
    - {name: Tap area, layer: 8, BoxCollider2D: {size: [3, 1.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 1}}
)");
    auto alpha = [&](int i) {
        return Find("Totems/Glows/G" + std::to_string(i)).Get<Engine::SpriteRenderer>()->GetColor().a;
    };
    // The sprites are declared without a colour, so the glows have to be made invisible by the
    // component itself, in its first frame.
    Frames(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(alpha(i), 0) << i;
    // Each glow has 7 s: 3.5 s up and 3.5 s down. The first starts at 7 s, the others at 14, 21
    // and 28 s, and 8.75 s is the middle of the first rise.
    RunFor(7 + 1.75f);
    EXPECT_NEAR(alpha(0), 0.5f, 0.1f) << "half way up, half way into its 3.5 s";
    RunFor(1.75f + 1.75f);
    EXPECT_NEAR(alpha(0), 0.5f, 0.1f) << "and half way down";
    // Now at 14.1 s: the first glow is out, and the second is only 0.1 s into its rise, at about
    // 0.03, within the tolerance.
    RunFor(1.75f + 0.1f);
    EXPECT_NEAR(alpha(0), 0, 0.05f);
    EXPECT_NEAR(alpha(1), 0, 0.05f) << "the next one starts at 14 s";
    RunFor(1.75f);
    EXPECT_NEAR(alpha(1), 0.5f, 0.1f);
    // The waits so far add up to 15.85 s, so this one leads to 36.75 s, half way up the first
    // glow's second turn and 1.75 s after the fourth went out.
    RunFor(35 - 15.85f + 1.75f);
    EXPECT_NEAR(alpha(0), 0.5f, 0.1f) << "the first one again at 35 s";
    EXPECT_NEAR(alpha(3), 0, 0.05f);

    Tap({0, 0});
    auto& sparkles = *Find("Totems/Sparkles").Get<Extensions::MWEInstantiateParticleSystem>();
    EXPECT_TRUE(sparkles.ParticleSystem()->IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
