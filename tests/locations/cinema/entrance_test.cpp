// The entrance: the poster frame, the gate lights, the desk lamp and the queue where dolls let go of what they hold.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/cinema/entrance/gate_lights.hpp"
#include "locations/cinema/entrance/poster_frame.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a small room from this scene text, drives it with taps and direct socket calls, then
// reads the components' state back. The fixture below loads the scene before a test body runs, so
// a test starts with the first poster, dark gate lights and the lamp's renderer on. Points passed
// to Tap must fall on the colliders placed here, such as {-4, 1} for the poster frame, so moving
// an object means changing its taps too.
constexpr const char* Entrance = R"(
- name: Posters
  at: [-4, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaEntrancePosters: {posters: ["emoji:🦖", "emoji:🚀", "emoji:🧜", "emoji:🤖"]}
  children:
    - {name: Poster, SpriteRenderer: {sprite: "emoji:🎬"}}
- name: Gate
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaGateLights: {}
  Animator:
    controller:
      name: Gate
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5, tracks: []}}
        - {name: Gate, clip: {name: Gate, length: 0.5, loop: true, tracks: []}}
  children:
    - {name: Left lights, SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: Right lights, SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: Arch, SpriteRenderer: {sprite: "emoji:⛩️"}}
- name: Lamp
  at: [4, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:💡"}
  MWCCinemaLightTap: {}
- {name: Queue, at: [0, -2.4], use: toys/socket, with: {id: 10, tag: Default\CharStandArea, size: [3, 2]}, MWCCinemaStandingArea: {}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Cup, use: toys/draggable, at: [5, -3.3], with: {id: 20, picture: "emoji:🥤", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Toy, use: toys/draggable, at: [6, -3.3], with: {id: 21, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
)";

class EntranceTest : public LocationTest {
protected:
    void SetUp() override { Room(Entrance); }
    // Reads the sprite of the Poster child, not of the Posters object that takes the tap and holds
    // the index.
    std::string Poster() { return Named("Poster").Get<Engine::SpriteRenderer>()->GetSprite()->Name(); }
};

TEST_F(EntranceTest, EachTapOnThePosterFrameShowsTheNextPosterRoundAndRound) {
    // The scene gives the child another picture, so finding this one shows that the first entry of
    // posters replaced it before a tap.
    EXPECT_EQ(Poster(), "emoji:🦖") << "the first poster at start";
    // Four posters and ten taps: eight taps bring the index back to 0, and the last two leave it
    // at 2, the third entry.
    for (int i = 0; i < 10; ++i)
        Tap({-4, 1});
    EXPECT_EQ(Component<MWCCinemaEntrancePosters>("Posters").index, 2);
    EXPECT_EQ(Poster(), "emoji:🧜");
}

TEST_F(EntranceTest, TheGateLightsAndTheLampSwitchOnAndOffInTurn) {
    auto& gate = Component<MWCCinemaGateLights>("Gate");
    auto& animator = Component<Engine::Animator>("Gate");
    auto& lamp = Component<Engine::SpriteRenderer>("Lamp");
    EXPECT_FALSE(Named("Left lights").ActiveSelf()) << "off at start";
    // The two switches start in opposite states, so the first pair of taps turns the gate on and
    // the lamp off, and the second pair reverses both.
    Tap({0, 2});
    Tap({4, 1});
    EXPECT_TRUE(gate.isOn);
    EXPECT_TRUE(Named("Left lights").ActiveSelf() && Named("Right lights").ActiveSelf());
    EXPECT_TRUE(Named("Arch").ActiveSelf()) << "only the first two children are lights";
    EXPECT_TRUE(animator.IsInState("Gate"));
    EXPECT_FALSE(lamp.Enabled());
    Tap({0, 2});
    Tap({4, 1});
    EXPECT_FALSE(Named("Right lights").ActiveSelf());
    EXPECT_TRUE(animator.IsInState("Default"));
    EXPECT_TRUE(lamp.Enabled());
}

TEST_F(EntranceTest, ADollPutInTheQueueDropsBothThingsSheHolds) {
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    // Cup and Toy carry the tags of both hands, so either hand can take either thing. These are
    // ASSERTs because the counts of 0 below would prove nothing if a hand had been empty from the
    // start.
    ASSERT_TRUE(girl.socketData.leftHand->Receive(Thing("Cup")));
    ASSERT_TRUE(girl.socketData.rightHand->Receive(Thing("Toy")));
    ASSERT_TRUE(Component<MWSocket>("Queue").Receive(Thing("Girl")));
    RunFor(0.5f); // she is received once she has moved onto the spot
    EXPECT_EQ(girl.socketData.leftHand->Count(), 0);
    EXPECT_EQ(girl.socketData.rightHand->Count(), 0);
    EXPECT_FALSE(Thing("Cup").CurrentSocketParent()) << "the cup falls";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
