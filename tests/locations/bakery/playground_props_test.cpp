// The playground's props for dolls: the slide's ride and landing and the hands it locks, the ride alone stopping when
// the rider is taken off, the drum kit's beats, and the stool that seats each body at its own height.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/scripted_draws.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/playground/bench.hpp"
#include "locations/bakery/playground/drums.hpp"
#include "locations/bakery/playground/slide.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The slide's top at (0, 1) and a box on the floor, a doll beside it.
constexpr const char* SlideRoom = R"(
- name: Slide top
  at: [0, 1]
  use: toys/socket
  with: {id: 870, tag: Default\CharSitArea, size: [1.2, 1]}
  MWCBakerySlide: {}
  MWCCharHandDisabler: {socket: .}
  children: [{name: Splash, MWEInstantiateParticleSystem: {sprite: "emoji:💦", loop: false}}]
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Cup, use: toys/draggable, at: [4, -3.4], with: {id: 871, picture: "emoji:🥤", tags: [{socketTag: {name: Default\CharSitArea}}, {socketTag: {name: Default\CharLeftHand}}]}}
- {name: Kite, use: toys/draggable, at: [4, 2], with: {id: 872, picture: "emoji:🪁"}}
)";

class SlideTest : public LocationTest {
protected:
    SlideTest() { Room(SlideRoom); }
    MWSocket& Top() { return Component<MWSocket>("Slide top"); }
    MWECharacterController& Girl() { return Component<MWECharacterController>("Girl"); }
};

TEST_F(SlideTest, ADollGlidesToTheFootStandsAndSplashesHoldingOnWithBothHands) {
    MWSocket& hand = *Girl().socketData.leftHand;
    ASSERT_TRUE(hand.Receive(Thing("Cup")));
    ASSERT_TRUE(Top().Receive(Thing("Girl")));
    RunFor(0.4f); // the socket's own settling, after which it tells of her
    EXPECT_EQ(hand.Count(), 0) << "what she held dropped";
    EXPECT_EQ(hand.maxAcceptedItems, 0);
    EXPECT_EQ(Girl().socketData.rightHand->maxAcceptedItems, 0);
    RunFor(1.6f);
    const Engine::Vec3 at = Named("Girl").GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 0.32f, 1e-3);
    EXPECT_NEAR(at.y, -1.15f, 1e-3);
    EXPECT_EQ(Girl().charState(), Extensions::CharState::Standing);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Splash").isPlaying);

    ASSERT_TRUE(Top().Remove(Thing("Girl")));
    EXPECT_EQ(hand.maxAcceptedItems, 1) << "off the slide, her hands take things again";
}

TEST_F(SlideTest, AnythingElseOnlyMakesTheSound) {
    ASSERT_TRUE(Top().Receive(Thing("Cup")));
    RunFor(0.4f);
    const Engine::Vec3 at = Named("Cup").GetTransform().LocalPosition();
    RunFor(1.6f);
    EXPECT_EQ(Named("Cup").GetTransform().LocalPosition(), at);
    EXPECT_FALSE(Component<MWCBakerySlide>("Slide top").Rider());
}

TEST_F(SlideTest, TakingTheRiderOffStopsHerRideAndNothingElse) {
    Engine::Tween kite = Engine::Tween::Move(Named("Kite"), {0, 3, 0}, 3);
    ASSERT_TRUE(Top().Receive(Thing("Girl")));
    RunFor(0.9f);
    ASSERT_TRUE(Top().Remove(Thing("Girl")));
    const Engine::Vec3 stopped = Named("Girl").GetTransform().Position();
    RunFor(0.5f);
    EXPECT_TRUE(kite.IsActive()) << "the kite flies on";
    EXPECT_NEAR(Named("Girl").GetTransform().Position().x, stopped.x, 0.05f);
}

// A drum kit of three drums beating every half second while someone sits on its stool; the stool seats a child a
// little higher and leaves a baby where the socket put her, the babies' place being off.
constexpr const char* DrumRoom = R"(
- name: Kit
  MWCBakeryPlayDrums:
    audios: [sounds/drum, sounds/drum_tom, sounds/drum_snare]
    drums: [./A, ./B, ./C]
    psInstances: [./A notes, ./B notes, ./C notes]
    _charSocket: ./Stool
    soundIntervalChange: 0.5
  children:
    - name: Stool
      at: [0, 0]
      use: toys/socket
      with: {id: 880, tag: Default\CharSitArea, size: [1, 1], capacity: -1}
      MWCCharCustomSocketPositions: {kidsPositions: [0.5, 0.25], setBabies: false, babiesPositions: [3, 3]}
    - {name: A, at: [-2, 0]}
    - {name: B, at: [0, 2]}
    - {name: C, at: [2, 0]}
    - {name: A notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵", loop: false}}
    - {name: B notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵", loop: false}}
    - {name: C notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵", loop: false}}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Baby, use: characters/baby, at: [4, -3.4]}
)";

class DrumTest : public LocationTest {
protected:
    DrumTest() { Room(DrumRoom); }
    MWSocket& Stool() { return Component<MWSocket>("Stool"); }
    bool Notes(const char* name) {
        return Component<Extensions::MWEInstantiateParticleSystem>(std::string(name) + " notes").isPlaying;
    }
};

TEST_F(DrumTest, ASitterBeatsADrawnDrumAtOnceAndEveryHalfSecondUntilSheGetsUp) {
    ASSERT_TRUE(Stool().Receive(Thing("Girl")));
    RunFor(0.4f);
    ASSERT_TRUE(Component<MWCBakeryPlayDrums>("Kit").Beating());
    Engine::ScriptDraws({0, 2, 1});
    Component<MWCBakeryPlayDrums>("Kit").StartSequence(); // the beat starts again, as at her arrival
    EXPECT_TRUE(Notes("A")) << "the first beat comes at once";
    EXPECT_NEAR(Named("A notes").GetTransform().Position().y, 0.5f, 1e-3) << "over its drum";
    RunFor(0.5f);
    EXPECT_FALSE(Notes("A")) << "each beat stops the one before";
    EXPECT_TRUE(Notes("C"));
    RunFor(0.5f);
    EXPECT_TRUE(Notes("B"));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    ASSERT_TRUE(Stool().Remove(Thing("Girl")));
    EXPECT_FALSE(Component<MWCBakeryPlayDrums>("Kit").Beating());
    EXPECT_FALSE(Notes("B"));
}

TEST_F(DrumTest, TheStoolSeatsEachBodyAtItsOwnPlaceUnlessItsPlaceIsOff) {
    ASSERT_TRUE(Stool().Receive(Thing("Girl")));
    RunFor(0.4f);
    EXPECT_EQ(Named("Girl").GetTransform().LocalPosition(), Engine::Vec3(0.5f, 0.25f, 0));
    ASSERT_TRUE(Stool().Receive(Thing("Baby")));
    RunFor(0.4f);
    const Engine::Vec3 baby = Named("Baby").GetTransform().LocalPosition();
    EXPECT_NE(baby, Engine::Vec3(3, 3, 0)) << "the socket's own place stays";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
